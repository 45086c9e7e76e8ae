// A bundle file as the client opens it: the archive, then every asset it holds.

#include <cstdlib>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "support/fuzz_app.h"

namespace {

// What is read is what was written: writing the entries again and reading them back gives them.
void CheckRoundTrip(std::string_view archive) {
  std::vector<engine::BundleEntry> entries;
  try {
    entries = engine::ReadBundleArchive(archive);
  } catch (const std::exception&) {
    return;
  }
  std::string again;
  try {
    again = engine::WriteBundleArchive(entries);
  } catch (const std::exception&) {
    return;  // names that the writer refuses, such as the same name twice
  }
  const std::vector<engine::BundleEntry> read = engine::ReadBundleArchive(again);
  if (read.size() != entries.size()) std::abort();
  for (size_t i = 0; i < read.size(); ++i) {
    if (read[i].file != entries[i].file || read[i].bytes != entries[i].bytes) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  CheckRoundTrip(bytes);

  const fuzz::FuzzApp app;
  if (const auto bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzzed.ab")) {
    bundle->LoadAllAssets();
    bundle->Unload(true);
  }
  return 0;
}
