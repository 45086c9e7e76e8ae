#pragma once

#include "engine/ui/events/handlers.h"
#include "ui/core/handlers.h"

namespace tz {

// A drop target: its handler receives the data of the drag that ends over it.
class CDrop : public engine::Component, public engine::DropHandler {
  ENGINE_OBJECT(CDrop, engine::Component)

 public:
  void AddDrop(ObjectDelegate handler) { on_drop_ = std::move(handler); }

  void OnDrop(const engine::PointerEvent& event) override;

 protected:
  void OnDestroy() override { on_drop_ = nullptr; }

 private:
  ObjectDelegate on_drop_;
};

}  // namespace tz
