#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tz {

// A line of a build manifest: "name|hash code|MD5|size".
struct BuildInfo {
  std::string Name;  // a path that stays inside the cache
  std::string HashCode;
  std::string Md5;  // 32 lower-case hexadecimal digits
  int32_t Size = 0;
};

using BuildManifest = std::vector<BuildInfo>;

// The text comes from a server, so one bad line refuses it all: throws an error that says why.
BuildManifest GetBuildInfo(std::string_view text);

// The entries of `remote`, in order, that `local` lacks or has with another MD5 text.
BuildManifest CreateDownloadList(const BuildManifest& local, const BuildManifest& remote);

}  // namespace tz
