#include <fmt/core.h>

#include <random>

#include "base/files.h"
#include "core/config/system_config.h"
#include "core/io/md5_util.h"
#include "launcher/update/install_record.h"
#include "launcher/update/resource_cache.h"
#include "support/engine/test_app.h"
#include "support/ratio.h"

namespace {

constexpr int kFileBytes = 16 << 10;  // small for a bundle, which flatters digesting

// A cache of `count` installed files, as updates leave it.
struct Cache {
  explicit Cache(int count) {
    tz::SystemConfig::Init("{}");
    std::mt19937_64 random(count);
    std::string bytes(kFileBytes, 0);
    for (int i = 0; i < count; ++i) {
      for (char& byte : bytes) byte = static_cast<char>(random());
      names.push_back(fmt::format("things/thing_{}.ab", i));
      const std::string path = tz::ResourceCache::PathOf(names.back());
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      base::WriteFile(path, bytes);
      tz::InstallRecord::Add(names.back(), *tz::Md5Util::BuildFileMd5(path));
    }
  }

  test::TestApp app;
  std::vector<std::string> names;
};

// What a start does: each file's stamp against the record, and nothing digested.
void CheckCache(benchmark::State& state) {
  const Cache cache(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!tz::InstallRecord::Check().empty()) state.SkipWithError("a file counts as lacking");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CheckCache)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The other way: every file digested at every start.
void DigestCache(benchmark::State& state) {
  const Cache cache(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const std::string& name : cache.names) {
      benchmark::DoNotOptimize(tz::Md5Util::BuildFileMd5(tz::ResourceCache::PathOf(name)));
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DigestCache)->Arg(5000)->Unit(benchmark::kMillisecond);

const bench::Ratio kScales("time per cached file when a start checks 5,000 / when it checks 100",
                           "CheckCache/5000", "CheckCache/100", 1.5);
// A stat against a digest of 16 KiB, so the figure grows smaller as the bundles grow larger.
const bench::Ratio kCheap("a start's check of 5,000 cached files / digesting them all",
                          "CheckCache/5000", "DigestCache/5000", 0.125);

}  // namespace
