/*
 * Carries a throw along a curve by a progress that logic steps raise from 0, and calls the end
 * callback from the position read once that passes 1.
 */
#include "battle/view/anchors/parabola_anchor.h"

#include "base/numbers.h"
#include "battle/view/view_space.h"

namespace tz {

using engine::Vector3;

ParabolaAnchor::ParabolaAnchor(engine::Vector2 from, engine::Vector2 to, float speed, int height)
    : start_(OnGround(from)), end_(OnGround(to)), speed_(speed) {
  Vector3 middle = (start_ + end_) / 2.0f;
  // Counted from the start even if the end lies higher: a start at 2 with height 5 puts the
  // control point at 7.
  middle.y = start_.y + static_cast<float>(height);
  curve_.SetBezier(start_, middle, middle, end_);
}

Vector3 ParabolaAnchor::OnGround(engine::Vector2 thousandths) const {
  const int height = GetHeight(base::ToInt(thousandths.x), base::ToInt(thousandths.y));
  // Only the plane is scaled: (1500, 2000) becomes x 1.5 and z 2, with the column's height taken
  // as it is.
  return {thousandths.x / 1000, height, thousandths.y / 1000};
}

int ParabolaAnchor::GetHeight(int x, int y) const { return ColumnHeight(FixedVec2::FromLua(x, y)); }

Vector3 ParabolaAnchor::position() {
  const Vector3 map_origin = ViewPoint({}, 0);
  // Equal ends skip the curve, so the first read already calls on_end_.
  if (progress_ <= 1 && start_ != end_) return GetPos(progress_) + map_origin;
  on_end_();
  return end_ + map_origin;
}

void ParabolaAnchor::OnProcess(FixedNum /*cur_time*/, FixedNum tick) {
  progress_ += speed_ * tick.AsFloat();
}

}  // namespace tz
