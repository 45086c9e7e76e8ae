#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Lines its active children up in a row or a column. Each gets its minimum size, then as much of
// its preferred size as there is room for, then its flexible share of what is left.
class LayoutGroup : public LayoutController, public LayoutSource {
  ENGINE_OBJECT(LayoutGroup, LayoutController)

 public:
  void set_axis(Axis axis) { Change(axis_, axis); }
  void set_padding(Vector4 padding) { Change(padding_, padding); }  // left, bottom, right, top
  void set_spacing(float spacing) { Change(spacing_, spacing); }
  void set_child_alignment(Alignment alignment) { Change(child_alignment_, alignment); }

  // Otherwise the children keep their own widths or heights.
  void set_child_control_width(bool control) { Change(child_control_width_, control); }
  void set_child_control_height(bool control) { Change(child_control_height_, control); }

  // Makes every child flexible.
  void set_child_force_expand_width(bool expand) { Change(child_force_expand_width_, expand); }
  void set_child_force_expand_height(bool expand) { Change(child_force_expand_height_, expand); }

  LayoutSize Measure(Axis axis) override { return Total(MeasureChildren(axis), axis); }
  bool arranges_children() const override { return true; }
  void Arrange(Axis axis) override;

 protected:
  void OnChildrenChanged() override { SetDirty(); }

 private:
  struct Child {
    Handle<RectTransform> rect;
    LayoutSize size;
  };

  template <class T>
  void Change(T& field, T value) {
    field = value;
    SetDirty();
  }

  bool ControlsSize(Axis axis) const;
  float Padding(Axis axis) const;
  std::vector<Child> MeasureChildren(Axis axis) const;
  LayoutSize Total(const std::vector<Child>& children, Axis axis) const;
  void Place(const Child& child, Axis axis, float start, float room) const;

  Axis axis_ = Axis::Vertical;
  Vector4 padding_;
  float spacing_ = 0;
  Alignment child_alignment_ = Alignment::UpperLeft;
  bool child_control_width_ = true;
  bool child_control_height_ = true;
  bool child_force_expand_width_ = false;
  bool child_force_expand_height_ = false;
};

}  // namespace engine
