/*
 * Follows one mouse or touch and turns its movement and buttons into hover, press, click, drag and
 * drop events. Each button carries its own PointerEvent, which MoveTo refreshes with the position
 * and the hit, so MoveTo must run before Press, Release or Scroll. Press picks the targets, Drag
 * may hand the press over to the dragged object, and LetGo ends it and clears them.
 */
#include "engine/ui/events/pointer.h"

#include <algorithm>

#include "engine/device/time.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

constexpr float kMultiClickSeconds = 0.3f;

bool PassesThreshold(const PointerEvent& event) {
  // One handler that answers false is enough to start the drag at once.
  bool waits = true;
  SendTo<DragHandler>(event.dragged_object,
                      [&](const DragHandler& handler) { waits &= handler.uses_drag_threshold(); });
  // From a press at (100, 100), a move to (106, 108) is a distance of 10 and just passes.
  return !waits || Distance(event.position, event.press_position) >= EventSystem::kDragThreshold;
}

}  // namespace

Pointer::Pointer(int id, Vector2 position) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    // The index doubles as the PointerButton, so the enum's values must run from 0 without gaps.
    buttons_[i].event = {id, static_cast<PointerButton>(i), position};
  }
}

void Pointer::MoveTo(Vector2 to) {
  const Vector2 delta = to - position();
  const EventSystem::Hit hit = EventSystem::Raycast(to);
  for (Button& button : buttons_) {
    button.event.position = to;
    button.event.delta = delta;
    button.event.hit_object = hit.object;
    button.event.hit_camera = hit.camera;
  }
  Hover(hit.object);
  // Hover comes before this return, because what lies under a resting pointer may have changed.
  if (delta == Vector2()) return;
  for (Button& button : buttons_) Drag(button);
}

void Pointer::Hover(const Handle<GameObject>& object) {
  // The front entry is the object that was hit, followed by its ancestors, so comparing it is
  // enough to see that the hit is the same.
  if (hovered_.empty() ? !object : hovered_.front() == object) return;
  std::vector<Handle<GameObject>> now;
  for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent().get()) {
    now.push_back(at->game_object());
  }
  const std::vector<Handle<GameObject>> before = std::exchange(hovered_, now);

  const PointerEvent& event = buttons_[0].event;
  for (const Handle<GameObject>& left : before) {
    // Shared ancestors get neither event: going from one button to another on the same panel, the
    // first gets an exit, the second an enter and the panel nothing.
    if (std::ranges::count(now, left) == 0) Send(left, &PointerExitHandler::OnPointerExit, event);
  }
  for (const Handle<GameObject>& entered : now) {
    if (std::ranges::count(before, entered) > 0) continue;
    Send(entered, &PointerEnterHandler::OnPointerEnter, event);
  }
}

void Pointer::Press(PointerButton which, LastPress& last) {
  Button& button = buttons_[static_cast<size_t>(which)];
  LetGo(button, false);  // in case its release was lost

  PointerEvent& event = button.event;
  button.held = true;
  event.delta = {};
  event.press_position = event.position;
  event.press_camera = event.hit_camera;
  // Pressing anything but the selected object clears the selection. This comes before the down
  // event, whose handler may then select its own object.
  if (FindHandler<SelectionHandler>(event.hit_object) != EventSystem::selected()) {
    EventSystem::SetSelected(nullptr, &event);
  }

  const Handle<GameObject> down_target = FindHandler<PointerDownHandler>(event.hit_object);
  button.click_target = FindHandler<PointerClickHandler>(event.hit_object);
  // An object that answers clicks but not presses still counts as pressed, so its multiple clicks
  // are counted too.
  event.pressed_object = down_target ? down_target : button.click_target;

  const float now = Time::unscaled_time();
  const bool again =
      last.object && last.object == event.pressed_object && now - last.time < kMultiClickSeconds;
  // Each press is timed against the one before it: three on one object, 0.2 seconds apart, count
  // 1, 2, 3. A pause of 0.3 seconds or another object starts again at 1.
  last = {event.pressed_object, now, again ? last.count + 1 : 1};
  event.click_count = last.count;

  Send(down_target, &PointerDownHandler::OnPointerDown, event);
  // Looked up after the down event, whose handlers may have changed which objects are there to
  // drag.
  event.dragged_object = FindHandler<DragHandler>(event.hit_object);
  Send(event.dragged_object, &DragHandler::OnInitializePotentialDrag, event);
}

void Pointer::Drag(Button& button) {
  PointerEvent& event = button.event;
  if (!event.dragged_object) return;
  if (!event.dragging) {
    if (!PassesThreshold(event)) return;
    event.dragging = true;
    Send(event.dragged_object, &DragHandler::OnBeginDrag, event);
    // When a list around a pressed button takes the drag, the button gets its up event here.
    // Clearing both targets keeps the release from sending a second one or a click.
    if (event.pressed_object != event.dragged_object) {
      Send(event.pressed_object, &PointerUpHandler::OnPointerUp, event);
      event.pressed_object = nullptr;
      button.click_target = nullptr;
    }
  }
  Send(event.dragged_object, &DragHandler::OnDrag, event);
}

void Pointer::Release(PointerButton which) { LetGo(buttons_[static_cast<size_t>(which)], true); }

void Pointer::LetGo(Button& button, bool completes) {
  // Makes a second call harmless: Press and Leave may let go of a button that is not held, and
  // nothing is sent.
  if (!std::exchange(button.held, false)) return;
  PointerEvent& event = button.event;
  Send(event.pressed_object, &PointerUpHandler::OnPointerUp, event);
  // A click needs the release to find the same click target as the press did, though the graphic
  // that is hit may differ.
  if (completes && FindHandler<PointerClickHandler>(event.hit_object) == button.click_target) {
    Send(button.click_target, &PointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) {
    if (completes) Send(FindHandler<DropHandler>(event.hit_object), &DropHandler::OnDrop, event);
    Send(event.dragged_object, &DragHandler::OnEndDrag, event);
  }
  event.dragging = false;
  event.pressed_object = event.dragged_object = button.click_target = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
  // Works on a copy, so the scroll amount does not linger in the button's later events.
  PointerEvent event = buttons_[0].event;
  event.scroll_delta = notches;
  Send(FindHandler<ScrollHandler>(event.hit_object), &ScrollHandler::OnScroll, event);
}

void Pointer::Leave() {
  for (Button& button : buttons_) {
    // Buttons are let go while their hit is still set, without click or drop; the exit events
    // after the loop then carry no hit object.
    LetGo(button, false);
    button.event.hit_object = nullptr;
  }
  Hover(nullptr);
}

}  // namespace engine
