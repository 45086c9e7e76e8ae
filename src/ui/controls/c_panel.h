#pragma once

#include "engine/ui/canvas/graphic_raycaster.h"
#include "ui/controls/c_button.h"
#include "ui/text/c_label.h"

namespace tz {

// Gives a screen a drawing order of its own, and wires its close button and title if it has them.
class CPanel : public engine::UiComponent {
  ENGINE_OBJECT(CPanel, engine::UiComponent)

 public:
  // The first use gives the object a canvas of order 0, or resets the one it has to that.
  engine::Canvas& canvas();
  engine::GraphicRaycaster& raycaster();

  int sorting_order() { return canvas().sorting_order(); }
  void set_sorting_order(int order);
  bool ignore_reversed_graphics() { return raycaster().ignore_reversed_graphics(); }
  void set_ignore_reversed_graphics(bool ignore) {
    raycaster().set_ignore_reversed_graphics(ignore);
  }

  void ShowClose(bool show);
  void SetTitle(std::string title);

  void AddClose(VoidDelegate handler) { on_close_ = std::move(handler); }
  void RemoveClose() { on_close_ = nullptr; }

  // Told of every order that is set, changed or not.
  void AddSortingOrderChange(IntDelegate handler) { on_sorting_order_ = std::move(handler); }
  void RemoveSortingOrderChange() { on_sorting_order_ = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<CButton> close_button_;
  engine::Handle<CLabel> title_;
  engine::Handle<engine::Canvas> canvas_;
  VoidDelegate on_close_;
  IntDelegate on_sorting_order_;
};

}  // namespace tz
