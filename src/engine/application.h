#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/process_state.h"
#include "engine/app_info.h"

namespace engine {

// The running program: owns all process-wide state and every engine object, and runs the frames.
// One exists at a time; the static members speak of that one.
class Application {
 public:
  struct Options {
    AppInfo info;
    std::string data_path;             // the package
    std::string persistent_data_path;  // writable; made when missing
    bool fast = false;                 // simulated clocks and no sleeping
  };

  // While one exists, the frames of a fast run keep their normal pace: something outside the
  // process needs real time to answer.
  class RealTimeHold {
   public:
    RealTimeHold();
    ~RealTimeHold();
    RealTimeHold(const RealTimeHold&) = delete;
    RealTimeHold& operator=(const RealTimeHold&) = delete;
  };

  explicit Application(Options options);
  ~Application();

  // Runs paced frames until Quit, SIGINT, SIGTERM or `max_frames`, then tells the components.
  // Answers the exit status.
  int Run(std::optional<int64_t> max_frames = std::nullopt);

  // The steps of Run, for tests. RunFrame never sleeps.
  void RunFrame();
  void NotifyQuit();

  // Ends the run once the current frame is over. The first status given stands.
  static void Quit(int exit_status = 0);
  static std::optional<int> exit_status();

  // Raised after the last frame, before the components hear of the end.
  static base::Event<>& quitting();

  // Start-up cannot go on: writes the reason to the console and quits with status 1.
  static void Fail(std::string_view reason);

  static const AppInfo& info();
  static const std::string& data_path();
  static const std::string& streaming_assets_path();  // the read-only data folder
  static const std::string& persistent_data_path();
  static bool fast();

  // The file that a path means: "<data path>!assets/x" is x in the read-only data folder.
  static std::string ResolvePath(std::string_view path);

  // Frames a second; 0 or less (as at first) leaves it to the engine, which runs 60.
  static int target_frame_rate();
  static void set_target_frame_rate(int rate);

  // Whether the game goes on while its window is minimised; the back end pauses it otherwise.
  static bool run_in_background();
  static void set_run_in_background(bool run);

  // For the back end. Components hear of each change; paused frames only poll input.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

 private:
  base::ProcessScope scope_;
};

}  // namespace engine
