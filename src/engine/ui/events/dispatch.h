#pragma once

#include <functional>

#include "engine/device/console.h"
#include "engine/ui/events/handlers.h"

namespace engine {

// The nearest object, from `start` upward, that answers a Handler's events.
template <class Handler>
Handle<GameObject> FindHandler(const Handle<GameObject>& start) {
  for (Transform* at = start ? &start->transform() : nullptr; at; at = at->parent().get()) {
    for (Component* const component : at->game_object().components()) {
      if (component->active_and_enabled() && dynamic_cast<Handler*>(component)) {
        return at->game_object();
      }
    }
  }
  return nullptr;
}

// Calls `call(handler, args...)` for each enabled Handler on the object, if that still exists. An
// exception goes to the console.
template <class Handler, class Call, class... Args>
void SendTo(const Handle<GameObject>& object, Call call, const Args&... args) {
  if (!object) return;
  for (Component* const component : std::vector(object->components())) {
    auto* const handler = dynamic_cast<Handler*>(component);
    if (handler && component->active_and_enabled()) {
      Guarded([&] { std::invoke(call, *handler, args...); });
    }
  }
}

// Send(object, &PointerClickHandler::OnPointerClick, event);
template <class Handler, class... Params, class... Args>
void Send(const Handle<GameObject>& object, void (Handler::*method)(Params...),
          const Args&... args) {
  SendTo<Handler>(object, method, args...);
}

}  // namespace engine
