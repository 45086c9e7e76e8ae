// The build manifest of a resource version, buildinfo.ab: a line a file, "name|hash|MD5|size".
// Whatever it lists installs inside the cache, is checked against a digest, and the files that
// change are those that differ.

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/config/system_config.h"
#include "engine/assets/bundle_archive.h"
#include "launcher/update/build_info.h"
#include "launcher/update/resource_cache.h"
#include "launcher/update/resource_files.h"
#include "support/fuzz_app.h"

namespace {

bool StaysInside(const std::filesystem::path& folder, const std::string& file) {
  const std::filesystem::path normal = std::filesystem::path(file).lexically_normal();
  const auto [end, unused] = std::ranges::mismatch(folder, normal);
  return end == folder.end() && normal != folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string archive =
      engine::WriteBundleArchive({{"buildinfo.txt", std::string(fuzz::Bytes(data, size))}});

  const fuzz::FuzzApp app;
  tz::SystemConfig::Init("{}");  // for the cache's folder
  tz::BuildManifest remote;
  try {
    remote = tz::ReadBuildInfo(archive, "buildinfo.ab");
  } catch (const std::exception&) {
    return 0;
  }
  const std::filesystem::path cache =
      std::filesystem::path(tz::ResourceCache::PathOf("")).lexically_normal().parent_path();
  for (const tz::BuildInfo& file : remote) {
    if (!StaysInside(cache, tz::ResourceCache::PathOf(file.Name))) std::abort();
    if (file.Md5.size() != 32 || file.Md5.find_first_not_of("0123456789abcdef") != file.Md5.npos) {
      std::abort();
    }
    tz::VersionedUrl("1.0.1", file.Name);
  }
  if (!tz::CreateDownloadList(remote, remote).empty()) std::abort();
  if (tz::CreateDownloadList({}, remote).size() != remote.size()) std::abort();
  return 0;
}
