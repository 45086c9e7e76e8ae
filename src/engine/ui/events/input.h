#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/enum_names.h"
#include "engine/math/rect.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };
ENUM_NAMES(PointerButton, Left, Right, Middle);

// The keys the interface knows. The last four are the platform's shortcuts for them.
enum class Key {
  kEnter,
  kEscape,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kSelectAll,
  kCopy,
  kCut,
  kPaste,
};

// Positions are in screen pixels from the bottom left.
struct PointerInput {
  static constexpr int kMouse = -1;

  // kLeave: the mouse has left the window, or the system has taken a touch away. Whatever was held
  // is let go without a click.
  enum class Action { kMove, kPress, kRelease, kLeave };

  Action action;
  Vector2 position;
  int pointer_id = kMouse;  // from 0 for a touch
  PointerButton button = PointerButton::Left;
};

struct WheelInput {
  Vector2 position;
  Vector2 notches;  // positive to the right, and away from the user
};

struct KeyInput {  // a press, or its repeat
  Key key;
  bool shift = false;
};

struct TextInput {  // typed, or committed by an input method
  std::string text;
};

struct CompositionInput {  // what an input method has not committed yet; empty when it gives up
  std::string text;
};

// Raw input on its way from the back end, or a test, to the event system, which delivers all of it
// in order early in the next frame. Copying and pasting use the Device's clipboard.
class Input {
 public:
  using Event = std::variant<PointerInput, WheelInput, KeyInput, TextInput, CompositionInput>;

  static void Push(Event event);

  // The caret's place on the screen while a field wants text: the back end turns its text input on
  // then, and puts the input method's window there.
  static const std::optional<Rect>& text_input_area();
  static void set_text_input_area(std::optional<Rect> area);
};

}  // namespace engine
