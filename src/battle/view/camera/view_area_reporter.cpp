/*
 * Turns the camera's pose into a grid cell and passes it to BattleSceneAdapt as the centre of two
 * areas, with the view's z as the grid's y. SetView gives the offset and radii that later calls
 * use. Update sends only what is due, while ReportNow sends both areas and leaves Update's records
 * alone.
 */
#include "battle/view/camera/view_area_reporter.h"

#include <utility>

#include "base/numbers.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/adapters/terrain_view.h"

namespace tz {

using engine::Vector3;

void ViewAreaReporter::SetView(Vector3 offset, bool is_rotate, int radius_x, int radius_y) {
  offset_ = offset;
  is_rotate_ = is_rotate;
  radius_x_ = radius_x;
  radius_y_ = radius_y;
}

Vector3 ViewAreaReporter::ViewedCell(const FakeCamera& camera) const {
  Vector3 point = camera.position - offset_;
  if (is_rotate_) {
    // The pivot lies one whole `forward` ahead, so the length of `forward` counts here, not just
    // its direction.
    const Vector3 pivot = camera.position + camera.forward;
    point = CameraPlace(pivot, point - pivot, /*opposite=*/true);
  }
  return TerrainView::ViewPositionToCellXYZ(point);
}

void ViewAreaReporter::ReportNow(const FakeCamera& camera) const {
  const Vector3 cell = ViewedCell(camera);
  const int x = base::ToInt(cell.x), y = base::ToInt(cell.z);
  BattleSceneAdapt::SetCellRenderArea(x, y, radius_x_, radius_y_);
  BattleSceneAdapt::SetSpriteRenderArea(x, y, radius_x_, radius_y_);
}

void ViewAreaReporter::Update(const FakeCamera& camera, float tick) {
  constexpr float kCircleSeconds = 0.25f;

  const Vector3 cell = ViewedCell(camera);
  const int x = base::ToInt(cell.x), y = base::ToInt(cell.z);
  const bool first = std::exchange(first_, false);

  // Measured from the whole cell last recorded: from 10, 10.9 is not yet a change and 11 is.
  if (first || std::abs(cell.x - last_x_) >= 1 || std::abs(cell.z - last_y_) >= 1) {
    last_x_ = x;
    last_y_ = y;
    if (radius_x_ != 0 && radius_y_ != 0) {
      BattleSceneAdapt::SetCellRenderArea(x, y, radius_x_, radius_y_);
    }
  }

  since_circle_ += tick;
  const bool circle_due = since_circle_ > kCircleSeconds;
  // The surplus is dropped: with ticks of 0.1 the circle is sent at 0.3.
  if (circle_due) since_circle_ = 0;
  if (first || circle_due) BattleSceneAdapt::SetSpriteRenderArea(x, y, radius_x_, radius_y_);
}

}  // namespace tz
