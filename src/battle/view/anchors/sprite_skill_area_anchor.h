#pragma once

#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "battle/view/anchors/sprite_anchors.h"
#include "engine/object/handle.h"

namespace engine {
class LineRenderer;
}

namespace tz {

enum class SkillAreaType { none, outerCircle, cube, innerCircle, sector, parabola, rebound = 8 };
ENUM_NAMES(SkillAreaType, none, outerCircle, cube, innerCircle, sector, parabola, rebound);

// Places the indicator of a skill being aimed: on the caster or at the aimed point, turned toward
// the aim for the kinds that have a direction. With `new_forecast` the caster stands where the own
// role is shown.
class SpriteSkillAreaAnchor : public TrackingAnchor {
 public:
  using Path = std::vector<engine::Vector3>;

  SpriteSkillAreaAnchor(int sprite_id, int area_type, bool new_forecast)
      : TrackingAnchor(sprite_id),
        type_(static_cast<SkillAreaType>(area_type)),
        new_forecast_(new_forecast) {}

  const WatchedSprite& obj_sprite() const { return sprite_; }

  // The skill's range, and the aim in units of that range.
  void Input(float radius, float x, float z);

  // Recorded with `new_forecast`; the placement does not depend on either.
  void SetJoyInput(int x, int y);
  void SetIsMoveState(bool moving);
  FixedVec2 joy_header() const { return joy_header_; }
  bool is_move_state() const { return moving_; }

  // Either way, the next rotation snaps to the aim.
  void ShowOrHideModel(bool /*show*/) { last_rotation_ = {}; }

  // Draws a parabola's arc, relative to the aimed point, or a rebound's path, which comes as map x
  // and y in thousandths.
  void SetLineRender(engine::Handle<engine::LineRenderer> line, const std::optional<Path>& path);
  void UpdateParabola(engine::Vector3 start, engine::Vector3 end, float high);

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;

 private:
  void SetLine(const Path& points);

  SkillAreaType type_;
  bool new_forecast_;
  float radius_ = 0;
  engine::Vector3 aim_;
  engine::Quaternion last_rotation_;
  engine::Handle<engine::LineRenderer> line_;
  FixedVec2 joy_header_;
  bool moving_ = false;
};

}  // namespace tz
