/*
 * Paces and runs the frames, and keeps the process-wide state behind the static members in one
 * record. Run waits until a frame is due and calls RunFrame, which drives the scheduler, the frame
 * hooks and the object registry in a fixed order. Quit, Fail and a first signal end nothing
 * themselves: they leave a mark that Run looks at between frames.
 */
#include "engine/application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "base/error.h"
#include "engine/device/console.h"
#include "engine/device/player_prefs.h"
#include "engine/device/time.h"
#include "engine/frame_hook.h"
#include "engine/object/object_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;

struct Running {
  Application::Options options;
  std::string streaming_assets_path;
  std::optional<int> exit_status;
  base::Event<> quitting;
  int target_frame_rate = -1;
  // A count and not a flag, so that holds may overlap.
  int real_time_holds = 0;
  bool run_in_background = false;
  bool paused = false;
  bool focused = true;
};

Running& State() { return base::ProcessState<Running>::Get(); }

double FrameSeconds() {
  const int rate = State().target_frame_rate;
  // A rate of 30 gives 1/30 of a second; 0 or -1 gives 1/60.
  return 1.0 / (rate > 0 ? rate : kDefaultFrameRate);
}

// The handler does no more than set this, since very little is allowed inside a signal handler.
std::atomic<bool> signalled = false;

void CatchSignals() {
  signalled = false;
  struct sigaction action = {};
  action.sa_handler = [](int) { signalled = true; };
  // A second signal ends a process that is stuck in its frame.
  action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // Writing to a closed pipe or socket then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
}

// The scene goes first, so that components still find their assets in OnDestroy.
void DestroyAllObjects() {
  ObjectRegistry& registry = ObjectRegistry::Get();
  for (const Handle<Object>& object : registry.All(GameObject::StaticType())) {
    // The handle is tested at its turn, because destroying an earlier object may have ended this
    // one too.
    if (object && !object.As<GameObject>()->transform().parent()) registry.Destroy(*object);
  }
  // The second sweep takes what the first left, such as assets that belong to no game object.
  for (const Handle<Object>& object : registry.All(Object::StaticType())) {
    if (object) registry.Destroy(*object);
  }
  Scheduler::Get().DropFinishedRoutines();
  registry.FreeDestroyed();
}

}  // namespace

Application::RealTimeHold::RealTimeHold() { ++State().real_time_holds; }

Application::RealTimeHold::~RealTimeHold() {
  // A hold may outlive the record, so its end counts down only while the record exists and never
  // makes a new one.
  if (Running* const running = base::ProcessState<Running>::IfCreated()) --running->real_time_holds;
}

Application::Application(Options options) {
  std::error_code error;
  std::filesystem::create_directories(options.persistent_data_path, error);
  if (error) base::Throw("cannot make {}: {}", options.persistent_data_path, error.message());

  // Made first, so that they outlast all other state.
  Time::Start(options.fast);
  // Must come before the next line, which moves the options and their data_path away.
  State().streaming_assets_path = options.data_path + "/assets";
  State().options = std::move(options);
  ObjectRegistry::Get();
  Scheduler::Get();
  base::ProcessScope::AtEnd(&DestroyAllObjects);  // whatever was made while that state went
}

Application::~Application() { DestroyAllObjects(); }

int Application::Run(std::optional<int64_t> max_frames) {
  using Clock = std::chrono::steady_clock;
  CatchSignals();
  Clock::time_point due = Clock::now();
  // An empty max_frames equals no number, so the run has no limit; 0 runs no frame at all.
  for (int64_t frames = 0; !exit_status() && !signalled && frames != max_frames; ++frames) {
    // Paused frames wait even in a fast run, since they only poll input and would otherwise spin.
    if (!fast() || State().real_time_holds > 0 || State().paused)
      std::this_thread::sleep_until(due);
    // A late frame is not made up for, and frames that did not wait put nothing by.
    const Clock::time_point now = Clock::now();
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds()));
    // With frames of 16.7 ms, one due at 100 that starts at 105 puts the next at 116.7, so the
    // rhythm holds. One that starts at 150 puts it at 150, the lower bound.
    due = std::clamp(due + length, now, now + length);
    RunFrame();
  }
  NotifyQuit();
  // A run ended by a signal or by max_frames has no status of its own and answers 0.
  return exit_status().value_or(0);
}

void Application::RunFrame() {
  // Time does not advance here, but input is still polled, so that the back end can learn when to
  // resume.
  if (State().paused) return FrameHook::RunPhase(FramePhase::kInput);

  Scheduler& scheduler = Scheduler::Get();
  Time::BeginFrame(FrameSeconds());
  FrameHook::RunPhase(FramePhase::kOperations);
  scheduler.RunStarts();
  FrameHook::RunPhase(FramePhase::kInput);
  FrameHook::RunPhase(FramePhase::kEvents);

  while (Time::TakeFixedStep()) scheduler.RunStep(Scheduler::kFixedUpdate);
  scheduler.RunStep(Scheduler::kUpdate);
  scheduler.RunDelayedCalls();
  scheduler.RunRoutines();
  FrameHook::RunPhase(FramePhase::kTweens);
  FrameHook::RunPhase(FramePhase::kAnimation);
  scheduler.RunStep(Scheduler::kLateUpdate);
  // The second time in the frame, so that what the updates added is started before it is drawn.
  scheduler.RunStarts();
  FrameHook::RunPhase(FramePhase::kParticles);

  // Ahead of the canvases and the drawing, so that those phases do not meet objects destroyed in
  // this frame. Their memory goes only at the end of the frame.
  ObjectRegistry::Get().DestroyPending();
  FrameHook::RunPhase(FramePhase::kCanvases);
  FrameHook::RunPhase(FramePhase::kAudio);
  FrameHook::RunPhase(FramePhase::kDraw);
  scheduler.DropFinishedRoutines();
  ObjectRegistry::Get().FreeDestroyed();
}

void Application::NotifyQuit() {
  Guarded(quitting());
  Scheduler::NotifyQuit();
}

base::Event<>& Application::quitting() { return State().quitting; }

void Application::Quit(int exit_status) {
  // Tests for presence, not value: after Quit(0), Quit(3) still leaves 0.
  if (!State().exit_status) State().exit_status = exit_status;
}

std::optional<int> Application::exit_status() { return State().exit_status; }

void Application::Fail(std::string_view reason) {
  Console::Error(reason);
  // Unlike Quit, this replaces a status of 0: Quit(0) and then Fail gives 1, while an earlier 3
  // stays 3.
  if (State().exit_status.value_or(0) == 0) State().exit_status = 1;
}

const AppInfo& Application::info() { return State().options.info; }
const std::string& Application::data_path() { return State().options.data_path; }
const std::string& Application::streaming_assets_path() { return State().streaming_assets_path; }
const std::string& Application::persistent_data_path() {
  return State().options.persistent_data_path;
}
bool Application::fast() { return State().options.fast; }

std::string Application::ResolvePath(std::string_view path) {
  // With a data path of "/g", "/g!assets/a.ab" becomes "/g/assets/a.ab"; a path without that start
  // comes back unchanged.
  const std::string inside = data_path() + "!assets/";
  if (!path.starts_with(inside)) return std::string(path);
  return fmt::format("{}/{}", streaming_assets_path(), path.substr(inside.size()));
}

int Application::target_frame_rate() { return State().target_frame_rate; }
void Application::set_target_frame_rate(int rate) { State().target_frame_rate = rate; }
bool Application::run_in_background() { return State().run_in_background; }
void Application::set_run_in_background(bool run) { State().run_in_background = run; }

void Application::SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) == paused) return;
  Scheduler::NotifyPause(paused);
  // Saved after the components have heard of the pause, so that what they store in response is
  // included.
  if (paused) Guarded(&PlayerPrefs::Save);
}

void Application::SetFocused(bool focused) {
  if (std::exchange(State().focused, focused) != focused) Scheduler::NotifyFocus(focused);
}

}  // namespace engine
