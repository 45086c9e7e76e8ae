/*
 * Shifts an object as the device is tilted. The first reading becomes the neutral tilt, and Update
 * places the object at its rest position plus the scaled difference from neutral, within limits.
 * The limits are narrowed once to suit the object's picture. The start count and the marker for a
 * missing reading are shared by the whole process.
 */
#include "ui/effects/sprite_gravity.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/device/device.h"
#include "engine/object/type_builder.h"
#include "ui/controls/c_texture.h"

namespace tz {
namespace {

constexpr float kGyroscopeInterval = 0.01f;
constexpr float kSmallestChange = 0.001f;

struct Statics {
  int started = 0;
  float no_reading = 999999;
};

Statics& Shared() { return base::ProcessState<Statics>::Get(); }

// How far a picture can move either way before an edge passes the screen's.
int Slack(int screen, float picture) {
  // A picture 1480 wide on a 1280 screen can move 100 either way.
  return std::abs(base::ToInt(static_cast<float>(screen) - picture) / 2);
}

template <class Number>
Number ParseOrZero(std::string_view text) {
  if (text.empty()) return 0;
  const std::optional<Number> number = base::Parse<Number>(text);
  if (!number) base::Throw("\"{}\" is not a number", text);
  return *number;
}

}  // namespace

ENGINE_TYPE(SpriteGravity, "Vek.TZ.SpriteGravity") {
  type.Field<&SpriteGravity::max_offset_x_>("maxOffsetX");
  type.Field<&SpriteGravity::max_offset_y_>("maxOffsetY");
  type.Field<&SpriteGravity::operate_x_>("operateX");
  type.Field<&SpriteGravity::operate_y_>("operateY");
  type.Field<&SpriteGravity::the_name_>("theName");
  type.Field<&SpriteGravity::offset_scale_>("offsetScale");
  type.Field<&SpriteGravity::frozen_>("setTag");
}

int SpriteGravity::xx_index() { return Shared().started; }
void SpriteGravity::set_xx_index(int count) { Shared().started = count; }
float SpriteGravity::acceleration_start() { return Shared().no_reading; }
void SpriteGravity::set_acceleration_start(float marker) { Shared().no_reading = marker; }

int SpriteGravity::getStrIntValue(std::string_view text) const { return ParseOrZero<int>(text); }

float SpriteGravity::getStrFloatValue(std::string_view text) const {
  return ParseOrZero<float>(text);
}

void SpriteGravity::checkTextureBound() {
  if (limits_fitted_) return;
  const engine::Handle<CTexture> picture = GetComponent<CTexture>();
  // limits_fitted_ stays false here, so the next Update tries again until there is a texture.
  if (!picture || !picture->texture()) return;
  const engine::Device& device = engine::Device::Get();
  // Limits can only shrink: 50 stays 50 with a slack of 100 and becomes 30 with a slack of 30.
  max_offset_x_ = std::min(max_offset_x_, Slack(device.screen_width, picture->width()));
  max_offset_y_ = std::min(max_offset_y_, Slack(device.screen_height, picture->height()));
  limits_fitted_ = true;
}

void SpriteGravity::Start() {
  engine::Device::Get().gyroscope_interval = kGyroscopeInterval;
  set_xx_index(base::WrapAdd(xx_index(), 1));
  rest_position_ = transform().local_position();
}

void SpriteGravity::Update() {
  checkTextureBound();
  const engine::Vector2 tilt = engine::Device::Get().acceleration;
  // Taken before the frozen check, so a frozen object has its neutral tilt ready when it is
  // released.
  if (neutral_tilt_.x == acceleration_start()) neutral_tilt_ = tilt;
  if (frozen_) return;

  const engine::Vector2 change = tilt - last_tilt_;
  const bool both_changed =
      std::abs(change.x) >= kSmallestChange && std::abs(change.y) >= kSmallestChange;
  if (last_tilt_.x != acceleration_start() && !both_changed) return;
  // Stored only when used, so slow changes add up against the old reading until they count.
  last_tilt_ = tilt;

  const engine::Vector2 factor(getRealOpera(operate_x_), getRealOpera(operate_y_));
  const engine::Vector2 limit(max_offset_x_, max_offset_y_);
  // A tilt of 0.3 against a neutral 0.1, at scale 10 and factor -1, gives -2.
  const engine::Vector2 offset = offset_scale_ * (tilt - neutral_tilt_) * factor;
  engine::Vector3 position = transform().local_position();
  for (int axis = 0; axis < 2; ++axis) {
    // Past its limit an axis keeps its position and takes the current tilt as neutral, so later
    // offsets start from 0 again. With scale 10 and limit 2, a difference of 0.3 gives 3 and does
    // this.
    if (std::abs(offset[axis]) > limit[axis]) {
      neutral_tilt_[axis] = tilt[axis];  // the player holds the device differently now
    } else {
      position[axis] = rest_position_[axis] + offset[axis];
    }
  }
  transform().set_local_position(position);
}

}  // namespace tz
