#include "launcher/update/build_info.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/asset_bundle.h"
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

// The download is checked against it, and so nothing else may stand there.
bool IsDigest(std::string_view text) {
  return text.size() == 32 && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// The first four fields of a line; what follows them is ignored. Answers how many there are.
size_t TakeFields(std::string_view line, std::array<std::string_view, 4>& fields) {
  size_t count = 0;
  for (size_t start = 0; count < fields.size();) {
    const size_t bar = line.find('|', start);
    fields[count++] = line.substr(start, bar - start);
    if (bar == line.npos) break;
    start = bar + 1;
  }
  return count;
}

}  // namespace

BuildManifest GetBuildInfo(std::string_view text) {
  if (text.size() > kMaxBuildInfoBytes) {
    base::Throw("the build manifest holds over {} bytes", kMaxBuildInfoBytes);
  }
  BuildManifest manifest;
  std::unordered_set<std::string_view> names;
  // Line by line in place: a list of the lines would be many times the text.
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;

    const auto refuse = [&](std::string_view why) {
      base::Throw("entry {} of the build manifest {}", manifest.size() + 1, why);
    };
    std::array<std::string_view, 4> fields;
    if (TakeFields(line, fields) < fields.size()) refuse("has fewer than four fields");
    const int32_t size = base::Parse<int32_t>(fields[3]).value_or(-1);
    if (size < 0) refuse("has a bad size");
    if (!IsDigest(fields[2])) refuse("has an MD5 that is not 32 lower-case hexadecimal digits");
    if (!IsInstallable(fields[0])) refuse("has a name that may not be installed");
    if (!names.insert(fields[0]).second) refuse("repeats a name");
    manifest.push_back(
        {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), size});
  }
  return manifest;
}

BuildManifest ReadBuildInfo(std::string_view bundle, const std::string& name) {
  return GetBuildInfo(
      FirstText(engine::AssetBundle::LoadFromMemory(bundle, name, kMaxBuildInfoBytes)));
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
