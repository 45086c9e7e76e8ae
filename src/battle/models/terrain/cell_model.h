#pragma once

#include <array>
#include <optional>

#include "battle/models/terrain/terrain_model.h"
#include "battle/world/terrain/map_cell.h"

namespace tz {

// A terrain cell, lit at its four corners by the grid lighting. It is on the render list only while
// something moves it.
class CellModel final : public TerrainModel {
 public:
  CellModel(int x, int y, int z, MapCellSide side);
  static std::shared_ptr<CellModel> Create(int x, int y, int z, MapCellSide side,
                                           const std::string& name,
                                           base::Action on_loaded = nullptr);

  MapCellSide header() const;  // None while a face anchor places the cell
  MapCellSide side() const { return side_; }
  void set_side(MapCellSide side) { side_ = side; }
  engine::Vector3 lightness() const { return centerlight(); }

  // Under a CellTransformAnchor; otherwise nothing happens.
  void Translate(float x, float y, float z, float speed);
  // Under a CellShakeAnchor. The cell then stays on the render list for good.
  void StartUpDown(float speed);

  void OnLighting() override;
  bool keeps_face_anchor() const override { return true; }

 private:
  struct Corner {
    int64_t x = 0, y = 0;                  // on the lighting grid
    std::optional<engine::Vector3> color;  // the one written last to the instance it has
  };

  void OnInstanceArrived() override;

  static const Style kStyle;

  MapCellSide side_;
  std::array<Corner, 4> corners_;  // of the instance, anticlockwise from its bottom left
  bool gliding_ = false;           // holds one render reason, however many glides overlap
};

}  // namespace tz
