/*
 * Catches pointer, drag, drop, scroll, selection, submit and cancel events over a rectangle.
 * Press, release, click and selection go to handlers kept in one struct, while the other events
 * end in empty methods. Whether the box is drawn has no bearing on what it catches; its inherited
 * alpha has.
 */
#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/core/handlers.h"

namespace tz {

// A box, seen or unseen, that catches the pointer. It answers every event, also those it has no
// handler for, so that none reaches an ancestor: a drag that starts on it scrolls no list.
class CBoxCollider : public engine::Graphic,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::DragHandler,
                     public engine::DropHandler,
                     public engine::ScrollHandler,
                     public engine::SelectionHandler,
                     public engine::SubmitHandler,
                     public engine::CancelHandler {
  ENGINE_OBJECT(CBoxCollider, engine::Graphic)

 public:
  void set_show_white_source(bool show);

  // Each slot holds one handler, so adding again replaces the earlier one.
  void AddClick(PointerDelegate handler) { handlers_.click = std::move(handler); }
  void RemoveClick() { handlers_.click = nullptr; }
  void AddMouseDown(PointerDelegate handler) { handlers_.down = std::move(handler); }
  void RemoveMouseDown() { handlers_.down = nullptr; }
  void AddMouseUp(PointerDelegate handler) { handlers_.up = std::move(handler); }
  void RemoveMouseUp() { handlers_.up = nullptr; }
  void AddSelect(BoolDelegate handler) { handlers_.select = std::move(handler); }
  void RemoveSelect() { handlers_.select = nullptr; }

  void OnPointerDown(const engine::PointerEvent& event) override { handlers_.down(event); }
  void OnPointerUp(const engine::PointerEvent& event) override { handlers_.up(event); }
  void OnPointerClick(const engine::PointerEvent& event) override { handlers_.click(event); }
  // Selection and deselection share one handler, told apart by the flag; the event pointer is not
  // read.
  void OnSelect(const engine::PointerEvent*) override { handlers_.select(true); }
  void OnDeselect(const engine::PointerEvent*) override { handlers_.select(false); }

  // Empty on purpose: dropping OnScroll and its interface, for example, would let the wheel
  // through to a list behind.
  void OnPointerEnter(const engine::PointerEvent&) override {}
  void OnPointerExit(const engine::PointerEvent&) override {}
  void OnDrag(const engine::PointerEvent&) override {}
  void OnDrop(const engine::PointerEvent&) override {}
  void OnScroll(const engine::PointerEvent&) override {}
  void OnSubmit() override {}
  void OnCancel() override {}

  // Position and camera do not matter. Under a canvas group faded to 0 the whole box lets the
  // pointer through; at 0.01 it still catches it.
  bool IsRaycastLocationValid(engine::Vector2, const engine::Handle<engine::Camera>&) override {
    return inherited_alpha() > 0;
  }

 protected:
  void OnPopulateMesh(engine::UiMesh& mesh) override;
  void OnDestroy() override;

 private:
  // Kept together so that OnDestroy can clear all four by assigning an empty struct.
  struct Handlers {
    PointerDelegate down, up, click;
    BoolDelegate select;
  };

  bool show_white_source_ = true;
  Handlers handlers_;
};

}  // namespace tz
