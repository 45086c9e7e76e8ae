#pragma once

#include "battle/view/entity.h"

namespace tz {

// An entity that the grid lighting can light. Colours are red, green and blue, not clamped.
class Reflor : public Entity {
 public:
  // `lit` counts only when the lighting is on at the time.
  explicit Reflor(AnchorPtr anchor = nullptr, bool optimize = false, bool lit = false)
      : Entity(std::move(anchor), optimize), lit_(lit) {}

  // Added to every lit colour: a colour of length 1 times a power.
  static engine::Vector3 default_light() { return default_color() * default_power(); }
  static void set_default_light(engine::Vector3 light);
  static engine::Vector3 default_color();
  static void set_default_color(engine::Vector3 color);
  static float default_power();
  static void set_default_power(float power);

  // The light on the ground under the entity.
  engine::Vector3 centerlight() const;

  // Once every fixed step, while the entity is registered and a light exists.
  virtual void OnLighting() {}

 protected:
  void OnCreated() override;

 private:
  const bool lit_;
};

}  // namespace tz
