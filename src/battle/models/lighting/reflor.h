#pragma once

#include <cstdint>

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

  // In a fixed step's pass, while the entity is registered and a light exists, unless the
  // entity's position and everything the lighting reads are as they were when it was last lit.
  virtual void OnLighting() {}

 protected:
  void OnCreated() override;
  // For an entity whose renderers are new: the next pass lights it in any case.
  void ForgetLighting() { lit_changes_ = 0; }

 private:
  friend class ReflorRender;

  bool LitBy(uint64_t changes) const {
    return lit_changes_ == changes && position() == lit_position_;
  }

  const bool lit_;
  uint64_t lit_changes_ = 0;  // the lighting's change count at its last lighting; 0 for never
  engine::Vector3 lit_position_;
};

}  // namespace tz
