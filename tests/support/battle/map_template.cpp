/*
 * Builds the JSON text of a map-data asset from a terrain sketch. MapFile gives the path for a map
 * number; MapTemplate turns each cell into a record and wraps the list, with the grid's measures,
 * in a template that has a single component.
 */
#include "support/battle/map_template.h"

#include <nlohmann/json.hpp>

namespace test {

std::string MapFile(int map_id) {
  return "Scenes/Config/MapData/MapData_" + std::to_string(map_id) + ".template.json";
}

std::string MapTemplate(const Sketch& sketch, float cell_size, engine::Vector3 offset) {
  using nlohmann::json;
  json cells = json::array();
  for (const auto& cell : CellsOf(sketch)) {
    json& record = cells.emplace_back(json{{"x", cell->x()},
                                           {"y", cell->y()},
                                           {"z", cell->z()},
                                           {"header", cell->header()},
                                           {"type", cell->types()},
                                           {"model", cell->model}});
    // A cell without a building gets no "build" key at all.
    if (const auto& build = cell->build()) {
      record["build"] = {
          {"height", build->height()}, {"type", build->types}, {"model", build->model}};
    }
  }
  // The first row sets the width, so the sketch needs at least one row. {"000", "0B1"} gives width
  // 3 and length 2.
  const json component = {{"type", "MapData"},
                          {"cellWidthNum", sketch.front().size()},
                          {"cellLengthNum", sketch.size()},
                          {"cellSize", cell_size},
                          {"offsetX", offset.x},
                          {"offsetY", offset.y},
                          {"offsetZ", offset.z},
                          {"mapCellList", cells}};
  return json{{"components", json::array({component})}}.dump();
}

}  // namespace test
