/*
 * Shows the area a skill would cover, at the caster or at the aimed point, depending on the type.
 * Input stores the aim as a direction and a radius, which the position, the rotation and the drawn
 * line share. The caster's place comes from the role position published through
 * CopyRoleCenterAnchor or from the anchor's own track, as new_forecast_ decides.
 */
#include "battle/view/anchors/sprite_skill_area_anchor.h"

#include "battle/view/anchors/copy_role_center_anchor.h"
#include "battle/view/bezier.h"
#include "engine/render/line_renderer.h"

namespace tz {
namespace {

using engine::Vector3;

constexpr int kArcPoints = 20;
constexpr float kTurnRate = 50;

}  // namespace

void SpriteSkillAreaAnchor::Input(float radius, float x, float z) {
  radius_ = radius;
  aim_ = {x, 0, z};
}

void SpriteSkillAreaAnchor::SetJoyInput(int x, int y) {
  if (new_forecast_) joy_header_ = FixedVec2(x, y).normalized();
}

void SpriteSkillAreaAnchor::SetIsMoveState(bool moving) {
  if (new_forecast_) moving_ = moving;
}

void SpriteSkillAreaAnchor::SetLineRender(engine::Handle<engine::LineRenderer> line,
                                          const std::optional<Path>& path) {
  line_ = std::move(line);
  const float altitude = track_.view_position().y;
  if (type_ == SkillAreaType::rebound && path) {
    Path points = *path;
    // Path points are in thousandths with the map's second axis in y: (1500, 2000) becomes x 1.5
    // and z 2, all at the track's altitude.
    for (Vector3& point : points) point = {point.x / 1000, altitude, point.y / 1000};
    SetLine(points);
  } else if (type_ == SkillAreaType::parabola) {
    // The height grows with the square of the aim's length: an aim of 0.5 at altitude 1.5 gives
    // 0.25 * 2, or 0.5.
    const float high = radius_ == 0 ? 0 : engine::SqrMagnitude(aim_) * (altitude + 0.5f);
    // These are offsets from the anchor, which stands at the aimed point for this type, so the
    // negated aim leads back to the caster.
    UpdateParabola({}, -aim_ * radius_, high);
  }
}

void SpriteSkillAreaAnchor::UpdateParabola(Vector3 start, Vector3 end, float high) {
  SetLine(Bezier().GetCurvePath(start, end, high, kArcPoints));
}

void SpriteSkillAreaAnchor::SetLine(const Path& points) {
  if (!line_) return;
  // The count is set first because the loop below runs up to the line's own count.
  line_->set_position_count(static_cast<int>(points.size()));
  for (int i = 0; i < line_->position_count(); ++i) line_->SetPosition(i, points[i]);
}

Vector3 SpriteSkillAreaAnchor::position() {
  if (!sprite_) return {};
  const FixedVec2 role = CopyRoleCenterAnchor::role_position();
  // A zero role position counts as none published, and the track stands in. The altitude comes
  // from the track either way.
  const Vector3 caster =
      ViewPoint(new_forecast_ && !role.IsZero() ? role : track_.position(), track_.altitude());
  const bool at_aim = type_ == SkillAreaType::innerCircle || type_ == SkillAreaType::parabola;
  return at_aim ? caster + aim_ * radius_ : caster;
}

engine::Quaternion SpriteSkillAreaAnchor::rotation() {
  const bool has_direction = type_ == SkillAreaType::sector || type_ == SkillAreaType::cube;
  if (!has_direction || IsZero(aim_)) return {};
  const engine::Quaternion target = engine::LookRotation(aim_);
  // The identity stands for no rotation yet, so the first aim snaps and later ones ease. A zero
  // aim returned above, leaving the stored rotation alone.
  if (engine::Approximately(last_rotation_, engine::Quaternion())) last_rotation_ = target;
  last_rotation_ = engine::Lerp(last_rotation_, target, kTurnRate * engine::Time::delta_time());
  return last_rotation_;
}

void SpriteSkillAreaAnchor::OnProcess(FixedNum cur_time, FixedNum tick) {
  if (!new_forecast_) {
    TrackingAnchor::OnProcess(cur_time, tick);
  } else if (sprite_) {
    // Only the altitude is recorded here, as the place is expected from the published role
    // position.
    track_.RecordAltitude(*sprite_, tick);
  }
}

}  // namespace tz
