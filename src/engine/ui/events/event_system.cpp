/*
 * Takes queued input once a frame and turns it into calls on handlers. Pointer and wheel input
 * goes through a Pointer for its id, which finds its target by raycast; keys and text go to the
 * selected object. Tap feeds the same queue, so a simulated touch takes the path of a real one.
 * Raycasts bring the canvases up to date first, so they see the current layout.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "base/process_state.h"
#include "engine/device/device.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/rect_geometry.h"

namespace engine {
namespace {

using Action = PointerInput::Action;

// The largest int, to stay clear of touch ids, which count up from 0, and of the mouse at -1.
constexpr int kTapPointer = std::numeric_limits<int>::max();

// A caption that takes no hits itself is pressed through the button it is on.
bool Reaches(Vector2 screen_point, const GameObject& object) {
  const Device& device = Device::Get();
  const Rect screen = Rect::MinMax({}, {device.screen_width, device.screen_height});
  const Handle<GameObject> hit = EventSystem::Raycast(screen_point).object;
  if (!hit || !screen.Contains(screen_point)) return false;
  if (hit->transform().IsChildOf(object.transform())) return true;
  // The hit lies outside the object, as when a button's background is hit instead of its label.
  // The press still counts if the object is within whatever would receive the click.
  const Handle<GameObject> clicked = FindHandler<PointerClickHandler>(hit);
  return clicked && object.transform().IsChildOf(clicked->transform());
}

void CollectNamed(const Transform& transform, std::string_view name,
                  std::vector<Handle<GameObject>>& found) {
  // An inactive object hides its whole branch. Matches are stored parent before child, and that is
  // the order in which Tap tries them.
  if (!transform.game_object().active_in_hierarchy()) return;
  if (transform.name() == name) found.push_back(transform.game_object());
  for (const Transform* const child : transform.children()) CollectNamed(*child, name, found);
}

}  // namespace

EventSystem& EventSystem::Get() { return base::ProcessState<EventSystem>::Get(); }

EventSystem::EventSystem() : hook_(FramePhase::kEvents, [this] { DeliverQueue(); }) {}

EventSystem::Hit EventSystem::Raycast(Vector2 screen_point) {
  CanvasSystem& canvases = CanvasSystem::Get();
  canvases.Update();
  const std::vector<Canvas*>& drawn = canvases.drawn_canvases();
  // Goes backwards, since the canvas drawn last is on top.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const Canvas* const canvas = *it;
    const Handle<GraphicRaycaster> raycaster = canvas->GetComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->enabled()) continue;
    if (const Graphic* const graphic = raycaster->Raycast(*canvas, screen_point)) {
      return {graphic->game_object(), canvas->event_camera()};
    }
  }
  return {};
}

const Handle<GameObject>& EventSystem::selected() { return Get().selected_; }

void EventSystem::SetSelected(const Handle<GameObject>& object, const PointerEvent* cause) {
  EventSystem& system = Get();
  // Besides nested calls, this stops a repeated selection of the same object from raising events.
  if (system.selecting_ || object == system.selected_) return;
  system.selecting_ = true;
  // The new selection is stored before any event goes out, so selected() already returns it inside
  // OnDeselect. Send catches what handlers throw, so the flag is cleared again below.
  Send(std::exchange(system.selected_, object), &SelectionHandler::OnDeselect, cause);
  Send(system.selected_, &SelectionHandler::OnSelect, cause);
  system.selecting_ = false;
}

std::optional<Vector2> EventSystem::FindPressPoint(const GameObject& object) {
  CanvasSystem::Get().Update();
  // Fractions of the graphic's rectangle: the centre first, then near the corners, for when
  // something covers the middle.
  static const Vector2 kSpots[] = {
      {0.5f, 0.5f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.1f, 0.1f}, {0.9f, 0.1f}};
  for (const Handle<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
    for (const Vector2& spot : kSpots) {
      if (!graphic || !graphic->active_and_enabled() || !graphic->canvas()) break;
      const RectTransform& area = graphic->rect_transform();
      // For a rectangle from (-50, -10) of size (100, 20), the spot (0.1, 0.9) is the local point
      // (-40, 8).
      const Vector3 world = area.TransformPoint({area.rect().min() + area.rect().size() * spot, 0});
      const Vector2 point = WorldToScreenPoint(world, graphic->canvas()->event_camera());
      if (Reaches(point, object)) return point;
    }
  }
  return std::nullopt;
}

bool EventSystem::Tap(std::string_view name) {
  CanvasSystem& canvases = CanvasSystem::Get();
  canvases.Update();
  std::vector<Handle<GameObject>> named;
  for (const Canvas* const canvas : canvases.drawn_canvases()) {
    // Starts from root canvases alone, as a nested one is reached through its root and would
    // otherwise be collected twice.
    if (canvas->is_root_canvas()) CollectNamed(canvas->transform(), name, named);
  }
  for (const Handle<GameObject>& object : named) {
    const std::optional<Vector2> point = object ? FindPressPoint(*object) : std::nullopt;
    if (!point) continue;
    // Both halves are only queued here; the handlers run when the queue is next delivered, after
    // Tap has returned true.
    Input::Push(PointerInput{Action::kPress, *point, kTapPointer});
    Input::Push(PointerInput{Action::kRelease, *point, kTapPointer});
    return true;
  }
  return false;
}

void EventSystem::DeliverQueue() {
  delivering_.clear();
  // Input that a handler pushes lands in the emptied queue and waits for the next delivery, so the
  // loop below never walks a growing vector.
  delivering_.swap(queue_);
  for (const Input::Event& event : delivering_) {
    std::visit([this](const auto& input) { Deliver(input); }, event);
  }

  // The screen may change under a pointer that rests.
  const uint64_t revision = CanvasSystem::Get().revision();
  if (std::exchange(seen_revision_, revision) == revision) return;
  // Moving a pointer to where it already is gives a zero delta: the raycast and the hover are
  // renewed, but no drag is sent.
  for (Pointer& pointer : pointers_) pointer.MoveTo(pointer.position());
}

Pointer& EventSystem::PointerAt(int id, Vector2 position) {
  const auto found = std::ranges::find(pointers_, id, &Pointer::id);
  // The reference points into a vector, so it holds only until a pointer is added or erased.
  Pointer& pointer = found != pointers_.end() ? *found : pointers_.emplace_back(id, position);
  pointer.MoveTo(position);
  return pointer;
}

void EventSystem::Deliver(const PointerInput& input) {
  const int id = input.pointer_id;
  if (input.action != Action::kLeave) {
    Pointer& pointer = PointerAt(id, input.position);
    if (input.action == Action::kPress) {
      // The last press of each button is kept here and not in the Pointer, because a touch loses
      // its Pointer at release and a double tap could not be counted.
      pointer.Press(input.button, last_presses_.at(static_cast<size_t>(input.button)));
    }
    if (input.action != Action::kRelease) return;
    pointer.Release(input.button);
    // The mouse goes on hovering after a release, while a touch is over and its pointer is removed
    // below.
    if (id == PointerInput::kMouse) return;
  }
  const auto gone = std::ranges::find(pointers_, id, &Pointer::id);
  if (gone == pointers_.end()) return;
  // Has to precede the erase, as it sends the exit events and lets go of held buttons.
  gone->Leave();
  pointers_.erase(gone);
}

void EventSystem::Deliver(const WheelInput& input) {
  PointerAt(PointerInput::kMouse, input.position).Scroll(input.notches);
}

void EventSystem::Deliver(const KeyInput& input) {
  // A copy, so that enter or escape still goes to the object that got the key, even if OnKey
  // changes the selection.
  const Handle<GameObject> target = selected_;
  bool taken = false;
  SendTo<KeyboardHandler>(target, [&](KeyboardHandler& handler) { taken |= handler.OnKey(input); });
  if (taken) return;
  if (input.key == Key::kEnter) Send(target, &SubmitHandler::OnSubmit);
  if (input.key == Key::kEscape) Send(target, &CancelHandler::OnCancel);
}

void EventSystem::Deliver(const TextInput& input) {
  Send(selected_, &KeyboardHandler::OnText, input.text);
}

void EventSystem::Deliver(const CompositionInput& input) {
  Send(selected_, &KeyboardHandler::OnComposition, input.text);
}

}  // namespace engine
