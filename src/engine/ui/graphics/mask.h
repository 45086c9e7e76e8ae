#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

// Shows the descendants only where the graphic on its object is not transparent, and lets the
// pointer hit them only inside its rectangle. Without an enabled graphic it acts as a RectMask.
// Neither kind reaches into a canvas that overrides sorting.
class Mask : public UiComponent {
  ENGINE_OBJECT(Mask, UiComponent)

 public:
  bool show_mask_graphic() const { return show_mask_graphic_; }
  void set_show_mask_graphic(bool show);

  virtual bool uses_graphic() const { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnTransformMoved() override { MarkClipMoved(); }
  void OnRectChanged() override { MarkClipMoved(); }

 private:
  void MarkClipMoved();

  bool show_mask_graphic_ = true;
};

// Clips the descendants to its rectangle, or to the upright box around it when it is turned.
class RectMask : public Mask {
  ENGINE_OBJECT(RectMask, Mask)

 public:
  bool uses_graphic() const override { return false; }
};

}  // namespace engine
