#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/frame_hook.h"
#include "engine/ui/events/pointer.h"

namespace engine {

// Delivers the queued Input to the handlers of handlers.h, and keeps the selection. It is always
// there; a canvas takes part by having a GraphicRaycaster.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  struct Hit {
    Handle<GameObject> object;  // empty for none
    Handle<Camera> camera;
  };

  // The topmost graphic that takes the pointer there.
  static Hit Raycast(Vector2 screen_point);

  static const Handle<GameObject>& selected();

  // Ignored from inside the select and deselect events that it raises.
  static void SetSelected(const Handle<GameObject>& object, const PointerEvent* cause = nullptr);

  // A screen point where a press reaches the object. Empty while it is hidden or covered.
  static std::optional<Vector2> FindPressPoint(const GameObject& object);

  // Queues a touch on an interface object of that name. False when none can be reached.
  static bool Tap(std::string_view name);

  EventSystem();

 private:
  friend class Input;

  static EventSystem& Get();

  void DeliverQueue();
  void Deliver(const PointerInput& input);
  void Deliver(const WheelInput& input);
  void Deliver(const KeyInput& input);
  void Deliver(const TextInput& input);
  void Deliver(const CompositionInput& input);
  Pointer& PointerAt(int id, Vector2 position);

  std::vector<Input::Event> queue_;
  std::vector<Input::Event> delivering_;
  std::vector<Pointer> pointers_;
  std::array<Pointer::LastPress, 3> last_presses_;
  uint64_t seen_revision_ = 0;
  Handle<GameObject> selected_;
  bool selecting_ = false;
  FrameHook hook_;
};

}  // namespace engine
