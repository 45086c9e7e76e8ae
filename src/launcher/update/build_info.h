#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/stored_file.h"

namespace tz {

// A line of a build manifest: "name|hash code|MD5|size".
struct BuildInfo {
  std::string Name;  // a path that stays inside the cache
  std::string HashCode;
  std::string Md5;  // 32 lower-case hexadecimal digits
  int32_t Size = 0;
};

using BuildManifest = std::vector<BuildInfo>;

inline constexpr uint64_t kMaxBuildInfoBytes = engine::stored_file::kBuildManifestTextBytes;

// The text comes from a server, so one bad line refuses it all: throws an error that says why.
BuildManifest GetBuildInfo(std::string_view text);

// The same, from the bytes of the manifest's bundle, which are unpacked only up to the bound above.
BuildManifest ReadBuildInfo(std::string_view bundle, const std::string& name);

// The entries of `remote`, in order, that `local` lacks or has with another MD5 text.
BuildManifest CreateDownloadList(const BuildManifest& local, const BuildManifest& remote);

}  // namespace tz
