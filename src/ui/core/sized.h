#pragma once

#include "engine/ui/ui_component.h"

namespace tz {

// Gives a widget the size of its rectangle to read and write. Writing keeps the anchors.
template <class Base>
class Sized : public Base {
 public:
  engine::Vector2 size() const { return this->rect_transform().rect().size(); }
  float width() const { return size().x; }
  float height() const { return size().y; }

  void set_size(engine::Vector2 wanted) {
    if (engine::Approximately(wanted, size())) return;
    engine::RectTransform& rect = this->rect_transform();
    rect.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, wanted.x);
    rect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, wanted.y);
  }
  void set_width(float wanted) { set_size({wanted, height()}); }
  void set_height(float wanted) { set_size({width(), wanted}); }
};

}  // namespace tz
