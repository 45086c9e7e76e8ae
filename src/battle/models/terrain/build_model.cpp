/*
 * Sets up a building as a TerrainModel with a BuildCenterAnchor, no grid lighting and its own
 * style values. Create constructs the model and then loads its template, and OnInstanceArrived
 * places the instance under the buildings' root.
 */
#include "battle/models/terrain/build_model.h"

#include "assets/scene/layer_manager.h"
#include "battle/view/anchors/cell_anchors.h"

namespace tz {

// The alpha range and step belong together: from 0.9 to 0.5 in steps of 0.02 takes 20 steps.
// Change one and the length of the fade no longer fits.
const TerrainModel::Style BuildModel::kStyle{.transparent_key = "BuildModelTransparent",
                                             .normal_show_key = "BuildModelNormalShow",
                                             .shake_key = "BuildShake",
                                             .growing_key = "BuildGrowing",
                                             .faded_alpha = 0.5f,
                                             .shown_alpha = 0.9f,
                                             .alpha_step = 0.02f,
                                             .swing_range = 0.07f,
                                             .swing_x = -0.03f,
                                             .swing_z = -0.1f};

BuildModel::BuildModel(int x, int y, int z, MapCellSide side)
    : TerrainModel(std::make_shared<BuildCenterAnchor>(x, y, z, side, 0), /*lit=*/false, kStyle) {}

std::shared_ptr<BuildModel> BuildModel::Create(int x, int y, int z, MapCellSide side,
                                               const std::string& name, bool /*has_light*/,
                                               base::Action on_loaded) {
  auto model = Make<BuildModel>(x, y, z, side);
  // Buildings load as CELLS resources, just as cells do, although they stand under another root.
  model->Load(name, ResType::CELLS, std::move(on_loaded));
  return model;
}

void BuildModel::OnInstanceArrived() { StandUnder(LayerManager::Instance().BuildsRoot()); }

}  // namespace tz
