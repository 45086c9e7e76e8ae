#pragma once

#include "engine/ui/layout/layout.h"
#include "ui/core/sized.h"

namespace tz {

// Asks a layout group for whatever size its rectangle has, so that the group leaves it that size.
class LayoutElementContainer : public Sized<engine::UiComponent>, public engine::LayoutSource {
  ENGINE_OBJECT(LayoutElementContainer, engine::UiComponent)

 public:
  engine::LayoutSize Measure(engine::Axis axis) override {
    return {.min = 0, .preferred = size()[IndexOf(axis)]};
  }

 protected:
  void OnEnable() override { engine::Layout::MarkDirty(transform()); }
  void OnDisable() override { engine::Layout::MarkDirty(transform()); }
  void OnRectChanged() override { engine::Layout::MarkDirty(transform()); }
};

}  // namespace tz
