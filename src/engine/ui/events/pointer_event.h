#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/events/input.h"

namespace engine {

// The state of one touch, or of one mouse button, as an event finds it. Positions are in screen
// pixels from the bottom left; a camera is empty for an overlay canvas.
struct PointerEvent {
  std::string ToString() const;

  int pointer_id = PointerInput::kMouse;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;  // of the latest move
  Vector2 scroll_delta;

  Handle<GameObject> hit_object;  // whose graphic is under the pointer now
  Handle<Camera> hit_camera;

  Vector2 press_position;
  Handle<Camera> press_camera;
  Handle<GameObject> pressed_object;  // the one that answered the press
  Handle<GameObject> dragged_object;  // the one that answers drags, from the press on
  bool dragging = false;
  int click_count = 0;
};

}  // namespace engine
