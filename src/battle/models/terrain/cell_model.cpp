/*
 * Builds a terrain cell and shades its four corners from the light grid. The constructor works out
 * which grid points the corners read, given the side the cell faces, and OnLighting copies changed
 * colours from there to the first renderer. Translate and StartUpDown move the cell through its
 * anchor and ask for rendering meanwhile.
 */
#include "battle/models/terrain/cell_model.h"

#include <utility>

#include "assets/scene/layer_manager.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/view/anchors/cell_anchors.h"

namespace tz {
namespace {

// Both anticlockwise from the bottom left.
constexpr engine::PropertyId kGlows[] = {"_Bottom_Left_Glow", "_Bottom_Right_Glow",
                                         "_Top_Right_Glow", "_Top_Left_Glow"};
constexpr std::pair<int, int> kCornerOffsets[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// How far an instance is turned anticlockwise, seen from above.
std::optional<size_t> QuarterTurns(MapCellSide side) {
  switch (side) {
    case MapCellSide::Front:
      return 0;
    case MapCellSide::Left:
      return 1;
    case MapCellSide::Back:
      return 2;
    case MapCellSide::Right:
      return 3;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The fade from 0.8 to 0.3 in steps of 0.025 takes 20 steps, so these three values have to change
// together.
const TerrainModel::Style CellModel::kStyle{.transparent_key = "CellModelTransparent",
                                            .normal_show_key = "CellModelNormalShow",
                                            .shake_key = "Shake",
                                            .growing_key = "Growing",
                                            .faded_alpha = 0.3f,
                                            .shown_alpha = 0.8f,
                                            .alpha_step = 0.025f,
                                            .swing_range = 0.03f,
                                            .swing_x = 0.03f,
                                            .swing_z = std::nullopt};

CellModel::CellModel(int x, int y, int z, MapCellSide side)
    : TerrainModel(std::make_shared<CellCenterAnchor>(x, y, z, side), /*lit=*/true, kStyle),
      side_(side) {
  const std::optional<size_t> turns = QuarterTurns(side);
  if (!turns) return;  // all four read the grid's origin
  for (size_t i = 0; i < corners_.size(); ++i) {
    // Turning the instance moves its corners to other grid points. For Left, one quarter turn, the
    // bottom left corner of a cell at (2, 5) takes offset {1, 0} and reads (3, 5), and the top
    // left one wraps round to (2, 5).
    const auto [dx, dy] = kCornerOffsets[(i + *turns) % corners_.size()];
    // Widened before the addition, so the largest int does not overflow.
    corners_[i].x = int64_t{x} + dx;
    corners_[i].y = int64_t{y} + dy;
  }
}

std::shared_ptr<CellModel> CellModel::Create(int x, int y, int z, MapCellSide side,
                                             const std::string& name, base::Action on_loaded) {
  auto model = Make<CellModel>(x, y, z, side);
  model->Load(name, ResType::CELLS, std::move(on_loaded));
  return model;
}

void CellModel::OnInstanceArrived() {
  // Its renderers are new to it, whatever they showed before.
  for (Corner& corner : corners_) corner.color = std::nullopt;
  StandUnder(LayerManager::Instance().CellsRoot());
}

MapCellSide CellModel::header() const {
  const auto center = anchor_as<CellCenterAnchor>();
  return center ? center->header() : MapCellSide::None;
}

void CellModel::Translate(float x, float y, float z, float speed) {
  const auto glider = anchor_as<CellTransformAnchor>();
  if (!glider) return;
  // The flag pairs starts with stops: a second Translate during a glide does not start rendering
  // again, and the end callback stops it just once.
  if (!std::exchange(gliding_, true)) OptRenderStart();
  // The glide may end after the cell is gone, so the callback holds it weakly.
  glider->Translate({x, y, z}, speed, [weak = WeakFrom(*this)] {
    const auto cell = weak.lock();
    if (cell && std::exchange(cell->gliding_, false)) cell->OptRenderStop();
  });
}

void CellModel::StartUpDown(float speed) {
  const auto shaker = anchor_as<CellShakeAnchor>();
  if (!shaker) return;
  OptRenderStart();
  shaker->SetSpeed(speed);
}

void CellModel::OnLighting() {
  const engine::Handle<engine::Renderer> renderer = renderers().first();
  if (!renderer) return;
  const MeshorGrid& grid = ReflorRender::mesh_meshor();
  for (size_t i = 0; i < corners_.size(); ++i) {
    Corner& corner = corners_[i];
    const std::shared_ptr<Meshor>& point = grid.Get(corner.x, corner.y);
    // The colour last written is remembered, so an unchanged light costs no write.
    // OnInstanceArrived has to clear it, or a new renderer would be skipped here. A corner without
    // a grid point keeps what it shows.
    if (!point || (corner.color && engine::Approximately(point->color(), *corner.color))) continue;
    const engine::Vector3 color = point->color();
    corner.color = color;
    // A property block belongs to the renderer, so other cells that share the material keep their
    // own glow.
    renderer->EditPropertyBlock().SetColor(kGlows[i], {color.x, color.y, color.z});
  }
}

}  // namespace tz
