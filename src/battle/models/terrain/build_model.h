#pragma once

#include "battle/models/terrain/terrain_model.h"
#include "battle/world/terrain/map_cell.h"

namespace tz {

// A building on a cell. The grid lighting does not reach it.
class BuildModel final : public TerrainModel {
 public:
  BuildModel(int x, int y, int z, MapCellSide side);
  // `has_light` has no effect.
  static std::shared_ptr<BuildModel> Create(int x, int y, int z, MapCellSide side,
                                            const std::string& name, bool has_light,
                                            base::Action on_loaded = nullptr);

 private:
  void OnInstanceArrived() override;

  static const Style kStyle;
};

}  // namespace tz
