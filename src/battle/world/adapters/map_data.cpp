/*
 * Ties the members of an authored map to the names the engine's field lists know them by, on three
 * nested levels: a map holds cells, and a cell may hold one building. The names differ from the
 * C++ spelling, so renaming a member is harmless here while changing a string breaks the match
 * with authored data.
 */
#include "battle/world/adapters/map_data.h"

#include "engine/object/type_builder.h"

namespace tz {

void MapDataBuild::Describe(engine::FieldList<MapDataBuild>& fields) {
  fields.Field<&MapDataBuild::height>("height");
  fields.Field<&MapDataBuild::header>("header");
  fields.Field<&MapDataBuild::type>("type");
  fields.Field<&MapDataBuild::model>("model");
}

void MapDataCell::Describe(engine::FieldList<MapDataCell>& fields) {
  fields.Field<&MapDataCell::x>("x");
  fields.Field<&MapDataCell::y>("y");
  fields.Field<&MapDataCell::z>("z");
  fields.Field<&MapDataCell::header>("header");
  fields.Field<&MapDataCell::type>("type");
  fields.Field<&MapDataCell::model>("model");
  fields.Field<&MapDataCell::build>("build");
}

ENGINE_TYPE(MapData, "MapData") {
  type.Field<&MapData::map_id>("mapId");
  type.Field<&MapData::cell_width_num>("cellWidthNum");
  type.Field<&MapData::cell_length_num>("cellLengthNum");
  type.Field<&MapData::cell_size>("cellSize");
  type.Field<&MapData::offset_x>("offsetX");
  type.Field<&MapData::offset_y>("offsetY");
  type.Field<&MapData::offset_z>("offsetZ");
  type.Field<&MapData::map_cell_list>("mapCellList");
}

}  // namespace tz
