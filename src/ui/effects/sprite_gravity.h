#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tz {

// Shifts a picture around its rest position as the device is tilted from where it was first held.
class SpriteGravity : public engine::Component {
  ENGINE_OBJECT(SpriteGravity, engine::Component)

 public:
  // How many have started.
  static int xx_index();
  static void set_xx_index(int count);

  // The value that stands for a reading not yet taken.
  static float acceleration_start();
  static void set_acceleration_start(float marker);

  // Narrows the limits, once, so that the object's texture widget keeps covering the screen.
  void checkTextureBound();

  // An axis's factor: 2 stands for -1.
  int getRealOpera(int operate) const { return operate == 2 ? -1 : operate; }

  // 0 for the empty text. Throw for any other that is no number.
  int getStrIntValue(std::string_view text) const;
  float getStrFloatValue(std::string_view text) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  int max_offset_x_ = 50;
  int max_offset_y_ = 50;
  int operate_x_ = 1;
  int operate_y_ = 2;
  std::string the_name_;  // for the scripts' own use
  float offset_scale_ = 10;
  bool frozen_ = false;

  engine::Vector2 rest_position_;
  engine::Vector2 neutral_tilt_{acceleration_start()};
  engine::Vector2 last_tilt_{acceleration_start()};
  bool limits_fitted_ = false;
};

}  // namespace tz
