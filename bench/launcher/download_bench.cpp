#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "core/io/md5_util.h"
#include "core/utils/coroutine_runner.h"
#include "engine/scene/game_object.h"
#include "launcher/screens/update_view.h"
#include "launcher/shell.h"
#include "launcher/update/http_download.h"
#include "support/base/nginx.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"
#include "ui/core/interface_root.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMebibytes = 256;
constexpr int kFrameRate = 45;  // the launcher's

// One large file behind nginx.
struct Site {
  Site() {
    std::mt19937_64 random;
    std::vector<uint64_t> block((1 << 20) / sizeof(uint64_t));
    std::ofstream file(dir / "big.ab", std::ios::binary);
    for (int i = 0; i < kMebibytes; ++i) {
      for (uint64_t& word : block) word = random();
      file.write(reinterpret_cast<const char*>(block.data()), 1 << 20);
    }
    file.close();
    md5 = *tz::Md5Util::BuildFileMd5(dir / "big.ab");
  }

  test::TempDir dir;
  test::Nginx nginx{dir.path()};
  std::string url = nginx.Url() + "/big.ab";
  std::string md5;
};

const Site& TheSite() {
  static const Site site;
  return site;
}

double PeakMebibytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Queues the file on a queue that `host`, any component, runs, and starts the queue, which tells
// `ended` whether the file came and was verified.
void QueueTheFile(test::TestApp& app, engine::Component& host,
                  base::Callback<void(bool verified)> ended,
                  base::Callback<void(float bytes)> progress = {}) {
  const Site& site = TheSite();
  tz::HttpDownload& queue = tz::HttpDownload::Instance();
  queue.Init(host);
  queue.AddDownloadQueue({.Url = site.url,
                          .FilePath = app.dir() / "big.ab",
                          .Progress = [progress](float bytes, auto&...) { progress(bytes); },
                          .Md5 = site.md5,
                          .max_bytes = kMebibytes << 20});
  queue.StartDownloadTask([ended] { ended(true); }, [ended] { ended(false); });
}

engine::Component& NewHost() {
  return engine::GameObject::Create().AddComponent<tz::Coroutine_Runner>();
}

// At the launcher's frame rate, with real clocks. Unlike curl, this also syncs the file.
void Download(benchmark::State& state) {
  TheSite();
  test::TestApp app;
  app.options.fast = false;
  static const double peak_before = PeakMebibytes();
  for (auto _ : state) {
    app.Restart();
    engine::Application::set_target_frame_rate(kFrameRate);
    QueueTheFile(app, NewHost(),
                 [](bool verified) { engine::Application::Quit(verified ? 0 : 1); });
    if (app.app().Run() != 0) state.SkipWithError("the download failed");
  }
  state.counters["added_MiB"] = PeakMebibytes() - peak_before;
}
BENCHMARK(Download)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void CurlThenMd5sum(benchmark::State& state) {
  const Site& site = TheSite();
  for (auto _ : state) {
    test::Process tools({"sh", "-c",
                         "curl --silent --noproxy '*' --output big.ab \"$0\" && md5sum big.ab",
                         site.url});
    if (!tools.Wait().out.starts_with(site.md5)) state.SkipWithError("curl failed");
  }
}
BENCHMARK(CurlThenMd5sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The launcher's loading screen as during an update, without the Shell, which would look for a
// server of its own. The first frames, which build the screen, are left out.
void ShowLoadingScreen(test::TestApp& app) {
  tz::LoadFirstScene();
  engine::DestroyImmediate(engine::GameObject::Find("Shell")->GetComponent<tz::Shell>());
  tz::InterfaceRoot::set_object(engine::GameObject::Find("UIRoot"));
  tz::UpdateView& view = tz::UpdateView::Instance();
  view.OpenView();
  view.SetUpdateState(tz::UpdateState::UpdateBundle, nullptr, 0, 0);
  app.RunFrames(10);
}

void ShowProgress(float bytes) {
  tz::UpdateView::Instance().SetProgress(bytes, static_cast<float>(kMebibytes << 20), 0, 1);
}

// The main thread's time in each frame, paced as Application::Run paces them. The thread's own
// clock counts it: the transfer's threads and the server share the cores with the main thread, and
// the time they take from it is theirs, not the frame's.
class FrameClock {
 public:
  template <class Body>
  void Run(Body&& body) {
    std::this_thread::sleep_until(due_);
    due_ = std::max(due_ + std::chrono::microseconds(1'000'000 / kFrameRate), Clock::now());
    const double start = bench::ThreadSeconds();
    body();
    seconds_.push_back(bench::ThreadSeconds() - start);
  }

  size_t frames() const { return seconds_.size(); }

  double Percentile(double part) {
    std::ranges::sort(seconds_);
    return seconds_[static_cast<size_t>(part * static_cast<double>(seconds_.size() - 1))];
  }

 private:
  Clock::time_point due_ = Clock::now();
  std::vector<double> seconds_;
};

// Rounds of frames during the download alternate with as many that show the same progress
// without one, on the same screen, so that the two differ in the transfer alone. A first round,
// whose frames are not kept, settles the screen: its first frames cost more than later ones. A
// download lasts some forty frames; the rounds go on until the 99th percentile of each side is the
// tenth slowest of its frames rather than one frame's luck.
void LauncherFrame(benchmark::State& state) {
  constexpr size_t kFrames = 1000;
  TheSite();
  test::TestApp app;
  app.options.fast = false;
  app.Restart();
  engine::Application::set_target_frame_rate(kFrameRate);
  ShowLoadingScreen(app);
  engine::Component& host = NewHost();
  FrameClock during, without, settling;
  for (auto _ : state) {
    for (bool kept = false; during.frames() < kFrames; kept = true) {
      std::vector<float> shown;
      std::optional<bool> verified;
      QueueTheFile(
          app, host, [&](bool ended) { verified = ended; },
          [&](float bytes) {
            shown.push_back(bytes);
            ShowProgress(bytes);
          });
      FrameClock& with = kept ? during : settling;
      while (!verified) with.Run([&] { app.app().RunFrame(); });
      if (!*verified) return state.SkipWithError("the download failed");
      for (const float bytes : shown) {
        (kept ? without : settling).Run([&] {
          ShowProgress(bytes);
          app.app().RunFrame();
        });
      }
    }
  }
  state.counters["median"] = during.Percentile(0.5) / without.Percentile(0.5);
  state.counters["99th_percentile"] = during.Percentile(0.99) / without.Percentile(0.99);
}
BENCHMARK(LauncherFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

const bench::Ratio kSpeed("fetching and verifying 256 MiB / curl and md5sum", "Download",
                          "CurlThenMd5sum", 0.9);
const bench::Limit kMemory("MiB of memory that the download adds", "Download", "added_MiB", 16);
const bench::Limit kMedianFrame("launcher frame during the download / without, median",
                                "LauncherFrame", "median", 1.1);
const bench::Limit kSlowFrame("launcher frame during the download / without, 99th percentile",
                              "LauncherFrame", "99th_percentile", 1.1);

}  // namespace
