#include "launcher/update/build_info.h"

#include <algorithm>
#include <unordered_set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "launcher/update/install_record.h"
#include "launcher/update/resource_cache.h"
#include "launcher/update/resource_files.h"

namespace tz {
namespace {

// Each file has one spelling, and none may stand in the way of the record of the update.
bool IsInstallable(std::string_view name) {
  const std::vector<std::string_view> steps = base::Split(name, "/");
  const std::string first = base::ToLower(steps.front());
  return base::IsContainedName(name) && first != kVersionFile && first != kBuildInfoFile &&
         first != ResourceCache::kUnfinishedMark && first != InstallRecord::kFile &&
         std::ranges::none_of(steps,
                              [](std::string_view step) { return step.empty() || step == "."; });
}

}  // namespace

BuildManifest GetBuildInfo(std::string_view text) {
  BuildManifest manifest;
  std::unordered_set<std::string_view> names;
  const std::string lines = base::ReplaceAll(text, "\r", "\n");
  for (const std::string_view line : base::Split(lines, "\n")) {
    if (line.empty()) continue;
    const auto refuse = [&](std::string_view why) {
      base::Throw("entry {} of the build manifest {}", manifest.size() + 1, why);
    };
    const std::vector<std::string_view> fields = base::Split(line, "|");
    if (fields.size() < 4) refuse("has fewer than four fields");
    const int32_t size = base::Parse<int32_t>(fields[3]).value_or(-1);
    if (size < 0) refuse("has a bad size");
    if (!IsInstallable(fields[0])) refuse("has a name that may not be installed");
    if (!names.insert(fields[0]).second) refuse("repeats a name");
    manifest.push_back(
        {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), size});
  }
  return manifest;
}

BuildManifest CreateDownloadList(const BuildManifest& local, const BuildManifest& remote) {
  std::unordered_map<std::string_view, std::string_view> local_md5;
  for (const BuildInfo& file : local) local_md5[file.Name] = file.Md5;

  BuildManifest changed;
  for (const BuildInfo& file : remote) {
    const auto found = local_md5.find(file.Name);
    if (found == local_md5.end() || found->second != file.Md5) changed.push_back(file);
  }
  return changed;
}

}  // namespace tz
