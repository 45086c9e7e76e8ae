/*
 * Tests the desktop layer at its borders with SDL and OpenAL. Made-up SDL events go through the
 * window's event handling to interface controls, a window is opened on an offscreen display, and
 * sound is judged by the samples that the audio library writes to a file.
 */
#include <SDL.h>

#include <cstdlib>

#include "desktop/speaker.h"
#include "desktop/window.h"
#include "desktop/window_events.h"
#include "engine/device/device.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "support/desktop/screen.h"
#include "support/engine/canvas_test.h"
#include "support/pack/media.h"

namespace engine {
namespace {

class WindowEventsTest : public test::CanvasTest {
 protected:
  // SDL copies the event into its queue; the frames that follow take it out and act on it.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    RunFrames();
  }
  // Button down and up are sent with frames between them, as two separate events.
  void Click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
  }
  void Press(SDL_Keycode key, Uint16 modifiers = 0) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
  }

  test::Screen screen;
  desktop::WindowEvents events;
};

TEST_F(WindowEventsTest, MouseAndFingerFindTheirPlaceAfterAResize) {
  Toggle& toggle = MakeHittable<Toggle>(canvas, "toggle", {0, 0, 100, 100});
  Send({.window = {.type = SDL_WINDOWEVENT,
                   .event = SDL_WINDOWEVENT_SIZE_CHANGED,
                   .data1 = 800,
                   .data2 = 400}});
  // Window coordinates count from the top, the canvas from the bottom. At the new height of 400, y
  // = 50 is 350 above the bottom and misses the toggle; y = 350 is 50 above it and hits.
  Click(50, 50);
  EXPECT_FALSE(toggle.is_on());
  Click(50, 350);
  EXPECT_TRUE(toggle.is_on());
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    // Finger positions are fractions of the window: (0.05, 0.9) is the pixel (40, 360), 40 above
    // the bottom. The finger's ID does not fit into 32 bits, and cut to them it would be 0.
    Send({.tfinger = {.type = type, .fingerId = 1LL << 40, .x = 0.05f, .y = 0.9f}});
  }
  EXPECT_FALSE(toggle.is_on());

  Send({.type = SDL_QUIT});
  EXPECT_EQ(Application::exit_status(), 0);
}

TEST_F(WindowEventsTest, FieldTakesTextAndTheSystemClipboard) {
  InputField& field = MakeHittable<InputField>(canvas, "field", {0, 0, 300, 50});
  field.set_text_component(test::MakeWidget<Text>(field, "text", {0, 0, 300, 50}));
  RunFrames();
  Click(20, 730);
  RunFrames();
  EXPECT_TRUE(SDL_IsTextInputActive());

  Send({.text = {.type = SDL_TEXTINPUT, .text = "你好a"}});
  // Backspace removes the "a". The plain V key adds nothing, since characters come as text events;
  // with Ctrl it pastes the "!".
  Press(SDLK_BACKSPACE);
  SDL_SetClipboardText("!");
  Press(SDLK_v);
  Press(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(field.text(), "你好!");
}

class WindowTest : public test::EngineTest {};

// The offscreen driver's one display is 1024 × 768, smaller than the design size.
TEST_F(WindowTest, OpensAtTheLargestSizeOfItsAspectThatFits) {
  // SDL reads the variable when its video part starts, so it must be set before a window is made.
  // It is removed at the end to leave later tests as they were.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  struct Case {
    int width, height;
    int fitted_width, fitted_height;
  };
  // 1334 by 750 is limited by the width: 750 * 1024 / 1334 is 575.7, rounded down. 750 by 1334 is
  // limited by the height: 750 * 768 / 1334 is 431.8. The middle case fits and is left alone.
  for (const Case& test_case :
       {Case{1334, 750, 1024, 575}, Case{800, 600, 800, 600}, Case{750, 1334, 431, 768}}) {
    Device::Get().screen_width = test_case.width;
    Device::Get().screen_height = test_case.height;
    const desktop::Window window(desktop::Window::Mode::kShown, "fit");
    ExpectLogged("there is no display");
    EXPECT_EQ(Device::Get().screen_width, test_case.fitted_width);
    EXPECT_EQ(Device::Get().screen_height, test_case.fitted_height);
  }
  unsetenv("SDL_VIDEODRIVER");
}

class SpeakerTest : public test::EngineTest {};

// OpenAL's "wave" back end writes what would be heard to a file, as 16-bit samples.
TEST_F(SpeakerTest, SoundsWhileTheSourcePlays) {
  // Without dithering, silence is written as exact zeros, which the check below relies on.
  const std::string settings =
      "[general]\ndrivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=";
  // Must be set before the speaker is made, as OpenAL reads its settings when it starts.
  setenv("ALSOFT_CONF", dir().Write("al.conf", settings + (dir() / "heard.wav").string()).c_str(),
         1);
  // Waits until the last 2048 bytes of the growing file are all zero, or are not. The minimum size
  // keeps the file's header out of that stretch.
  const auto silent_at_end = [&](bool silent) {
    return RunUntil([&] {
      const std::string heard = dir().Read("heard.wav");
      return heard.size() > 4096 &&
             (heard.find_first_not_of('\0', heard.size() - 2048) == heard.npos) == silent;
    });
  };

  const desktop::Speaker speaker;
  AudioSource& source = GameObject::Create().AddComponent<AudioSource>();
  source.set_clip(New<AudioClip>(AudioSamples::FromWav(test::Wav(0.5f))));
  // Looping keeps the clip from ending by itself, which would look like a pause.
  source.set_loop(true);
  source.Play();
  EXPECT_TRUE(silent_at_end(false));
  source.Pause();
  EXPECT_TRUE(silent_at_end(true));
  source.Play();
  EXPECT_TRUE(silent_at_end(false));
  // A source destroyed while it plays must fall silent as well.
  Destroy(source.game_object());
  EXPECT_TRUE(silent_at_end(true));
}

}  // namespace
}  // namespace engine
