#pragma once

#include "engine/ui/events/handlers.h"
#include "ui/core/handlers.h"

namespace tz {

// Tells when its object gains the selection (true) and when the selection moves elsewhere (false).
class CSelect : public engine::Component, public engine::SelectionHandler {
  ENGINE_OBJECT(CSelect, engine::Component)

 public:
  void AddSelect(BoolDelegate handler) { on_select_ = std::move(handler); }
  void RemoveSelect() { on_select_ = nullptr; }

  void OnSelect(const engine::PointerEvent* /*cause*/) override { on_select_(true); }
  void OnDeselect(const engine::PointerEvent* cause) override;

 protected:
  void OnDestroy() override { on_select_ = nullptr; }

 private:
  engine::Routine SelectAgain();

  bool ignore_child_select_ = true;  // a press inside the object gives the selection back to it
  BoolDelegate on_select_;
};

}  // namespace tz
