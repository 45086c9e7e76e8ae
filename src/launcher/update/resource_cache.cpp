#include "launcher/update/resource_cache.h"

#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "core/config/system_config.h"
#include "core/io/file_utils.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/device/stored_file.h"
#include "launcher/update/install_record.h"
#include "launcher/update/resource_files.h"

namespace tz {

namespace fs = std::filesystem;

std::string ResourceCache::PathOf(std::string_view name) {
  return fmt::format("{0}/{1}", SystemConfig::OutsideResPath(), name);
}

namespace {

// No version text holds a line feed, so this equals none, and no version that is recorded either.
constexpr char kUnreadable[] = "\n";

std::optional<std::string> MarkedVersion() {
  std::error_code ignored;
  const std::string mark = ResourceCache::PathOf(ResourceCache::kUnfinishedMark);
  if (!fs::exists(fs::symlink_status(mark, ignored))) return std::nullopt;
  try {
    return engine::stored_file::Read(mark, engine::stored_file::kMarkBytes);
  } catch (const base::Error& error) {
    // An update of a version that no longer shows, which then counts as cut short: the cache is
    // dropped, the mark with it, and the next update fetches all it needs.
    GLog::Warning(fmt::format("{}; the update it marks counts as unfinished", error.what()));
    return kUnreadable;
  }
}

// Whatever it is: a file, a folder with files, a link, a FIFO.
void RemoveMark() { fs::remove_all(ResourceCache::PathOf(ResourceCache::kUnfinishedMark)); }

// The update writes there whatever stood in its way.
void ClearWay(const std::string& path) {
  engine::stored_file::ClearWay(engine::Application::persistent_data_path(), path);
}

}  // namespace

std::optional<std::string> ResourceCache::UnfinishedVersion() {
  std::optional<std::string> version = MarkedVersion();
  // Cut short between recording the version and removing the mark: the update is whole.
  if (version && *version == ReadVersion(PathOf(kVersionFile))) {
    RemoveMark();
    return std::nullopt;
  }
  return version;
}

void ResourceCache::Install(const std::string& from, std::string_view name,
                            std::string_view version, std::string_view md5) {
  const std::optional<std::string> marked = MarkedVersion();
  if (marked != version) {
    if (marked) RemoveMark();
    ClearWay(PathOf(kUnfinishedMark));
    FileUtils::CreateFile(PathOf(kUnfinishedMark), version);
  }
  const std::string to = PathOf(name);
  ClearWay(to);
  fs::create_directories(fs::path(to).parent_path());
  std::error_code error;
  fs::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    base::ReplaceFile(to, base::ReadFile(from));
  } else if (error) {
    base::Throw("cannot install {}: {}", to, error.message());
  }
  InstallRecord::Add(name, md5);
}

void ResourceCache::Record(std::string_view manifest_bundle, std::string_view version_bundle) {
  InstallRecord::Prune();
  ClearWay(PathOf(kBuildInfoFile));
  FileUtils::CreateFile(PathOf(kBuildInfoFile), manifest_bundle);
  ClearWay(PathOf(kVersionFile));
  FileUtils::CreateFile(PathOf(kVersionFile), version_bundle);
  RemoveMark();
}

// What calls for the deletion goes last, so that one which is cut short is done again.
void ResourceCache::Delete() {
  const fs::path folder = SystemConfig::OutsideResPath();
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
  for (const fs::path& entry : entries) {
    if (entry.filename() != kVersionFile && entry.filename() != kUnfinishedMark &&
        entry.filename() != InstallRecord::kFile)
      fs::remove_all(entry);
  }
  fs::remove(PathOf(kVersionFile));
  fs::remove_all(folder);
}

}  // namespace tz
