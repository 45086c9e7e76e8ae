#pragma once

#include "engine/ui/ui_component.h"

namespace tz {

// Marks the one object that every screen hangs under.
class UIRoot : public engine::UiComponent {
  ENGINE_OBJECT(UIRoot, engine::UiComponent)

 public:
  // The resolution that screens are designed for.
  static constexpr float STANDARD_WIDTH = 1334;
  static constexpr float STANDARD_HEIGHT = 750;
  static constexpr float STANDARD_RATE = STANDARD_WIDTH / STANDARD_HEIGHT;

  // World units to a design pixel, before a camera of orthographic size 1.
  static constexpr float StandardScale = 2 / STANDARD_HEIGHT;

  // Empty while there is no root.
  static engine::Handle<engine::GameObject> root();
  static engine::Handle<engine::RectTransform> root_transform();

  // These throw while there is no root.
  static float width() { return Registered().rect_transform().rect().width; }
  static float height() { return Registered().rect_transform().rect().height; }
  static float scale() { return Registered().transform().local_scale().x; }
  static UIRoot& Registered();

  static float current_rate();  // the screen's width over its height

 protected:
  void Awake() override;
};

}  // namespace tz
