/*
 * Carries input and wishes between SDL and the engine. Poll first passes on what the engine wants
 * of the system, namely clipboard text, staying awake and a place for text input, and then turns
 * each waiting event into engine input or a change of application state. Copies of the last known
 * wishes are kept, so SDL is called only when one changes. Positions are flipped on the way, as
 * SDL counts from the top and the engine from the bottom.
 */
#include "desktop/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "base/numbers.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/ui/events/input.h"

namespace desktop {
namespace {

using engine::Application;
using engine::Device;
using engine::Input;
using engine::Key;
using engine::PointerInput;
using Action = PointerInput::Action;

// The window counts from the top left, the engine from the bottom left.
engine::Vector2 ToScreen(int x, int y) { return {x, Device::Get().screen_height - 1 - y}; }

// Other buttons, such as the side ones of a mouse, give nothing, and Handle then ignores the
// event.
std::optional<engine::PointerButton> ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return engine::PointerButton::Left;
  if (button == SDL_BUTTON_RIGHT) return engine::PointerButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return engine::PointerButton::Middle;
  return std::nullopt;
}

std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
  struct Binding {
    SDL_Keycode code;
    Key key;
    bool shortcut = false;
  };
  static constexpr Binding kBindings[] = {
      {SDLK_RETURN, Key::kEnter},  {SDLK_KP_ENTER, Key::kEnter},
      {SDLK_ESCAPE, Key::kEscape}, {SDLK_BACKSPACE, Key::kBackspace},
      {SDLK_DELETE, Key::kDelete}, {SDLK_LEFT, Key::kLeft},
      {SDLK_RIGHT, Key::kRight},   {SDLK_UP, Key::kUp},
      {SDLK_DOWN, Key::kDown},     {SDLK_HOME, Key::kHome},
      {SDLK_END, Key::kEnd},       {SDLK_a, Key::kSelectAll, true},
      {SDLK_c, Key::kCopy, true},  {SDLK_x, Key::kCut, true},
      {SDLK_v, Key::kPaste, true},
  };
  const Binding* const found = std::ranges::find(kBindings, pressed.sym, &Binding::code);
  if (found == std::end(kBindings)) return std::nullopt;
  // Without Ctrl or the command key these are plain letters, which arrive as SDL_TEXTINPUT
  // instead.
  if (found->shortcut && !(pressed.mod & (KMOD_CTRL | KMOD_GUI))) return std::nullopt;
  return found->key;
}

}  // namespace

WindowEvents::WindowEvents() {
  // SDL 2 can begin with text input on and turns the screen saver off. This sets both to the state
  // that CarryOutWishes changes from.
  SDL_StopTextInput();
  SDL_EnableScreenSaver();
}

void WindowEvents::Poll() {
  // Wishes go first, so text the engine copied since the last poll is on the system's clipboard
  // before a paste key is handled.
  CarryOutWishes();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEMOTION:
      // Kept because the wheel and leave inputs below are sent with the last known position.
      mouse_ = ToScreen(event.motion.x, event.motion.y);
      return Input::Push(PointerInput{Action::kMove, mouse_});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        mouse_ = ToScreen(event.button.x, event.button.y);
        const Action action = event.type == SDL_MOUSEBUTTONDOWN ? Action::kPress : Action::kRelease;
        Input::Push(PointerInput{action, mouse_, PointerInput::kMouse, *button});
      }
      return;
    case SDL_MOUSEWHEEL:
      return Input::Push(engine::WheelInput{mouse_, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return Input::Push(engine::TextInput{event.text.text});
    case SDL_TEXTEDITING:
      return Input::Push(engine::CompositionInput{event.edit.text});
  }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A side of at least 1 keeps later divisions by the screen size defined. Events after this
      // one in the queue are already flipped with the new height.
      Device::Get().screen_width = std::max(event.window.data1, 1);
      Device::Get().screen_height = std::max(event.window.data2, 1);
      return;
    case SDL_WINDOWEVENT_LEAVE:
      // A drag goes on outside the window.
      if (SDL_GetMouseState(nullptr, nullptr) == 0)
        Input::Push(PointerInput{Action::kLeave, mouse_});
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      // An application that runs in the background is not paused when minimized.
      return Application::SetPaused(!Application::run_in_background());
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Application::SetPaused(false);
  }
}

void WindowEvents::HandleKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyOf(event.key.keysym);
  if (!key) return;
  // The system's text is fetched only on paste, and only if the engine has no newer text waiting
  // to go out. Setting both copies keeps CarryOutWishes from sending it straight back.
  if (key == Key::kPaste && Device::Get().clipboard == clipboard_) {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    Device::Get().clipboard = clipboard_ = text.get();
  }
  Input::Push(engine::KeyInput{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0});
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // The engine knows a finger by its slot, not by SDL's id. With fingers in slots 0 and 1, lifting
  // the first empties slot 0 for the next finger, while the other stays 1.
  auto slot = std::ranges::find(fingers_, std::optional<int64_t>(touch.fingerId));
  if (slot == fingers_.end()) {
    // Movement or lifting of a finger whose press was not seen is ignored.
    if (event.type != SDL_FINGERDOWN) return;
    slot = std::ranges::find(fingers_, std::optional<int64_t>());
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = touch.fingerId;
  }
  // The slot is emptied, not erased, so its index still serves the release below and the other
  // fingers keep theirs.
  if (event.type == SDL_FINGERUP) slot->reset();

  const Action action = event.type == SDL_FINGERDOWN ? Action::kPress
                        : event.type == SDL_FINGERUP ? Action::kRelease
                                                     : Action::kMove;
  const engine::Vector2 screen(Device::Get().screen_width, Device::Get().screen_height);
  // SDL gives touches as fractions of the window from the top left: (0.25, 0.25) in 800 by 600
  // becomes (200, 450).
  Input::Push(PointerInput{action, engine::Vector2(touch.x, 1 - touch.y) * screen,
                           static_cast<int>(slot - fingers_.begin())});
}

void WindowEvents::CarryOutWishes() {
  const Device& device = Device::Get();
  if (device.clipboard != clipboard_) {
    clipboard_ = device.clipboard;
    SDL_SetClipboardText(clipboard_.c_str());
  }
  // The exchange stores the new wish and compares the old one, so SDL hears of it once per change.
  if (std::exchange(never_sleep_, device.never_sleep) != device.never_sleep) {
    never_sleep_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  const std::optional<engine::Rect>& area = Input::text_input_area();
  if (std::exchange(text_input_area_, area) == area) return;
  if (!area) return SDL_StopTextInput();
  // The rectangle's upper edge is its y_max in the engine's terms: on a screen 600 high, an area
  // from 100 to 130 has its top at 470.
  const float top = static_cast<float>(device.screen_height) - area->y_max();
  const SDL_Rect caret{base::ToInt(area->x), base::ToInt(top), base::ToInt(area->width),
                       base::ToInt(area->height)};
  SDL_SetTextInputRect(&caret);
  // When the area only moves, input is already active and just the rectangle is updated.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace desktop
