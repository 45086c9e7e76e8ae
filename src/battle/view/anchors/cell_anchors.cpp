/*
 * Moves terrain cells and buildings about the centre of their cell. The constructor fixes that
 * centre and the starting height, and each OnRender then shifts position_, which the model reads
 * back. Glides, shakes and pushes are all counted in rendered time, so they stand still while
 * nothing renders the model.
 */
#include "battle/view/anchors/cell_anchors.h"

#include <utility>

#include "battle/world/adapters/terrain_view.h"
#include "engine/device/time.h"

namespace tz {

using engine::Vector3;

CellAnchor::CellAnchor(int x, int y, int z, MapCellSide side, float y_offset)
    : center_(TerrainView::GetViewPosition(x, y, z)),
      position_(center_ + Vector3(0, y_offset, 0)),
      side_(side) {}

engine::Quaternion CellAnchor::rotation() { return TerrainView::GetQuaternionBySide(side_); }

bool GlidingCellAnchor::OnRender(float /*cur_time*/, float /*tick*/) {
  position_ += glide_.Step(engine::Time::delta_time());
  return true;
}

void CellTransformAnchor::Translate(float x, float y, float z, float speed) {
  glide_.Start({x, y, z}, speed);
  // Start has already stopped such a glide, so OnRender would never report its end.
  if (glide_.has_no_length()) NotifyEnd();
}

void CellTransformAnchor::Translate(Vector3 offset, float speed, base::Action on_end) {
  glide_.Stop();
  if (on_end) on_end_ = std::move(on_end);
  Translate(offset.x, offset.y, offset.z, speed);
}

// Emptied before the call, so the callback can start another glide with a callback of its own.
void CellTransformAnchor::NotifyEnd() { std::exchange(on_end_, nullptr)(); }

bool CellTransformAnchor::OnRender(float /*cur_time*/, float tick) {
  if (!glide_.running()) {
    // Also makes up for the last step that Glide leaves out.
    position_ = center_;
    return true;
  }
  const Vector3 next = position_ + glide_.Step(tick);
  if (glide_.running()) {
    position_ = next.y <= center_.y ? next : center_;
  } else {
    // position_ stays put in this frame. The next one moves it to the centre, unless the callback
    // has started a new glide.
    NotifyEnd();
  }
  return true;
}

bool CellShakeAnchor::OnRender(float /*cur_time*/, float tick) {
  constexpr float kShakeSeconds = 6;
  constexpr float kFallSpeed = 50;

  if (speed_ == 0) return true;
  if (elapsed_ > kShakeSeconds) {
    position_.y -= kFallSpeed * tick;
    return true;
  }
  elapsed_ += tick;
  const float step = direction_ * speed_ * tick;
  travel_ += step;
  if (std::abs(travel_) <= std::abs(y_offset_)) {
    position_.y += step;
  } else if (travel_ * step > 0) {  // after a long frame, it may need several to get back in range
    direction_ = -direction_;
  }
  return true;
}

CellRiffAnchor::CellRiffAnchor(int x, int y, int z, MapCellSide side, float direction_x,
                               float direction_y, float direction_z, float length, float speed)
    : CellAnchor(x, y, z, side, 0),
      velocity_(engine::Normalized(Vector3(direction_x, direction_y, direction_z)) * speed),
      one_way_seconds_(length / speed) {}

bool CellRiffAnchor::OnRender(float /*cur_time*/, float tick) {
  elapsed_ += tick;
  // Length 2 at speed 4 goes out until 0.5 seconds and back until 1.
  if (elapsed_ < one_way_seconds_) {
    position_ += velocity_ * tick;
  } else if (elapsed_ < 2 * one_way_seconds_) {
    position_ -= velocity_ * tick;
  }
  return !(elapsed_ > 2 * one_way_seconds_);
}

}  // namespace tz
