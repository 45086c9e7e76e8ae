#pragma once

#include <optional>

#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_component.h"
#include "script/value.h"
#include "ui/core/handlers.h"

namespace tz {

// What follows the pointer: nothing, the rectangle itself, or a copy that lasts for the drag.
enum class DragMode { None, Entity, Clone };
ENUM_NAMES(DragMode, None, Entity, Clone);

// Makes its object a source of drags.
class CDrag : public engine::UiComponent, public engine::DragHandler {
  ENGINE_OBJECT(CDrag, engine::UiComponent)

 public:
  DragMode mode() const { return mode_; }
  void set_mode(DragMode mode) { mode_ = mode; }
  void set_drag_able(bool able) { drag_able_ = able; }

  // What drop targets receive.
  void set_data(script::Value data) { data_ = std::move(data); }

  void AddInitDrag(PointerDelegate handler) { handlers_.init = std::move(handler); }
  void RemoveInitDrag() { handlers_.init = nullptr; }
  void AddBeginDrag(PointerDelegate handler) { handlers_.begin = std::move(handler); }
  void RemoveBeginDrag() { handlers_.begin = nullptr; }
  void AddDrag(PointerDelegate handler) { handlers_.drag = std::move(handler); }
  void AddEndDrag(PointerDelegate handler) { handlers_.end = std::move(handler); }
  void RemoveEndDrag() { handlers_.end = nullptr; }

  // Receives the pointer's screen position, through the filter that all drags share.
  void AddDragSimple(TwoFloatDelegate handler) { handlers_.simple = std::move(handler); }
  static void AddFilter(TwoFloatDelegateVec filter);

  void RemoveDrag();  // the simple handler too

  void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void OnDisable() override { Finish(); }
  void OnDestroy() override;

 private:
  struct Handlers {
    PointerDelegate init, begin, drag, end;
    TwoFloatDelegate simple;
  };

  void GrabEntity(const engine::PointerEvent& event);
  void GrabClone(const engine::PointerEvent& event);
  void Grab(engine::RectTransform& rect, const engine::PointerEvent& event);
  std::optional<engine::Vector2> PointerInParent(const engine::PointerEvent& event) const;
  engine::Vector2 KeptInBound(engine::Vector2 position) const;
  void Finish();

  DragMode mode_ = DragMode::Entity;
  bool drag_able_ = true;
  bool drag_on_center_ = false;
  engine::Handle<engine::RectTransform> bound_;
  engine::Handle<engine::RectTransform> target_;
  script::Value data_;
  Handlers handlers_;

  engine::Handle<engine::RectTransform> moved_;
  engine::Handle<engine::GameObject> clone_;
  engine::Vector2 grab_offset_;  // the point of `moved_` that stays under the pointer
  bool dragging_ = false;
};

}  // namespace tz
