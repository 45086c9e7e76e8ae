#include <sys/resource.h>

#include <fstream>
#include <random>

#include "core/io/md5_util.h"
#include "core/utils/coroutine_runner.h"
#include "engine/scene/game_object.h"
#include "launcher/update/http_download.h"
#include "support/base/nginx.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"

namespace {

constexpr int kMebibytes = 256;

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

// At the launcher's frame rate, with real clocks. Unlike curl, this also syncs the file.
void Download(benchmark::State& state) {
  const Site& site = TheSite();
  test::TestApp app;
  app.options.fast = false;
  static const double peak_before = PeakMebibytes();
  for (auto _ : state) {
    app.Restart();
    engine::Application::set_target_frame_rate(45);
    tz::HttpDownload& queue = tz::HttpDownload::Instance();
    queue.Init(engine::GameObject::Create().AddComponent<tz::Coroutine_Runner>());
    queue.AddDownloadQueue({.Url = site.url,
                            .FilePath = app.dir() / "big.ab",
                            .Md5 = site.md5,
                            .max_bytes = kMebibytes << 20});
    queue.StartDownloadTask([] { engine::Application::Quit(0); },
                            [] { engine::Application::Quit(1); });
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

const bench::Ratio kSpeed("fetching and verifying 256 MiB / curl and md5sum", "Download",
                          "CurlThenMd5sum", 1.25);
const bench::Limit kMemory("MiB of memory that the download adds", "Download", "added_MiB", 16);

}  // namespace
