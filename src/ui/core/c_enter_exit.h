/*
 * Passes the pointer's arrival and departure, with the event, to two handlers that are set and
 * cleared independently.
 */
#pragma once

#include "engine/ui/events/handlers.h"
#include "ui/core/handlers.h"

namespace tz {

// Tells when the pointer comes onto its object and when it leaves.
class CEnterExit : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler {
  ENGINE_OBJECT(CEnterExit, engine::Component)

 public:
  // A second call replaces the first handler, so two parties interested in one object need a
  // handler that calls both.
  void AddEnter(PointerDelegate handler) { on_enter_ = std::move(handler); }
  void RemoveEnter() { on_enter_ = nullptr; }
  void AddExit(PointerDelegate handler) { on_exit_ = std::move(handler); }
  void RemoveExit() { on_exit_ = nullptr; }

  void OnPointerEnter(const engine::PointerEvent& event) override { on_enter_(event); }
  void OnPointerExit(const engine::PointerEvent& event) override { on_exit_(event); }

 protected:
  void OnDestroy() override;

 private:
  PointerDelegate on_enter_;
  PointerDelegate on_exit_;
};

}  // namespace tz
