#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/events/handlers.h"

namespace tz {

// Shrinks its object a little while that is pressed, and lets it spring back.
class CButtonEffect : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
  ENGINE_OBJECT(CButtonEffect, engine::Component)

 public:
  // On adds the effect or enables it; off disables one that is there.
  static void Switch(engine::GameObject& object, bool on);

  // The scale it springs back to; at first the one its object woke with.
  void set_rest_scale(engine::Vector3 scale) { rest_scale_ = scale; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void Awake() override { rest_scale_ = transform().local_scale(); }
  void OnDisable() override { Clear(); }

 private:
  void Clear();
  void ScaleFromRest(float factor, float seconds, engine::Ease ease);

  float press_down_time_ = 0.08f;
  float press_down_scale_ = 0.95f;
  engine::Ease press_down_ease_ = engine::Ease::Linear;
  float press_up_time_ = 0.5f;
  float press_up_scale_ = 1;
  engine::Ease press_up_ease_ = engine::Ease::OutElastic;

  engine::Vector3 rest_scale_{1, 1, 1};
  engine::Handle<engine::Tween> tween_;
};

}  // namespace tz
