#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Overrules what its object asks of a layout, wherever a value is not negative.
class LayoutElement : public UiComponent, public LayoutSource {
  ENGINE_OBJECT(LayoutElement, UiComponent)

 public:
  // A layout group leaves the object alone.
  bool ignore_layout() const { return ignore_layout_; }
  void set_ignore_layout(bool ignore);

  LayoutSize Measure(Axis axis) override;
  int layout_priority() const override { return 1; }

 protected:
  void OnEnable() override { Layout::MarkDirty(transform()); }
  void OnDisable() override { Layout::MarkDirty(transform()); }

 private:
  template <float Self::*kLength>
  void SetLength(float length) {
    this->*kLength = length;
    Layout::MarkDirty(transform());
  }

  bool ignore_layout_ = false;
  float min_width_ = -1, preferred_width_ = -1, flexible_width_ = -1;
  float min_height_ = -1, preferred_height_ = -1, flexible_height_ = -1;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize);

// Gives its rectangle the size that its object asks for.
class ContentSizeFitter : public LayoutController {
  ENGINE_OBJECT(ContentSizeFitter, LayoutController)

 public:
  void set_horizontal_fit(FitMode mode);
  void set_vertical_fit(FitMode mode);

  bool arranges_children() const override { return false; }
  void Arrange(Axis axis) override;

 private:
  FitMode horizontal_fit_ = FitMode::Unconstrained;
  FitMode vertical_fit_ = FitMode::Unconstrained;
};

}  // namespace engine
