/*
 * Keeps a text file with one line for each installed file, and tells from it which files of the
 * cache are gone or altered. Add appends a line as a file is installed; Check, Lacking and Prune
 * read the whole record into a map by name. Check compares stamps first and digests a file only
 * when its stamp differs, then saves the refreshed stamps. A lacking file keeps its entry, so
 * later checks report it again until Add records a new copy or Prune drops the name.
 */
#include "launcher/update/install_record.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "base/error.h"
#include "base/file_stamp.h"
#include "base/files.h"
#include "base/text.h"
#include "core/config/system_config.h"
#include "core/io/md5_util.h"
#include "core/log/glog.h"
#include "engine/assets/asset_bundle.h"
#include "engine/device/stored_file.h"
#include "launcher/update/build_info.h"
#include "launcher/update/resource_cache.h"
#include "launcher/update/resource_files.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using base::FileStamp;

// An empty digest stands for one that could not be had. It equals no file's digest, so such an
// entry counts as lacking as soon as its stamp differs.
struct Entry {
  std::string md5;
  FileStamp stamp;  // the default one for a file that is still to be digested
};

// By name, so that the record reads the same whichever order the files came in.
using Entries = std::map<std::string, Entry, std::less<>>;

std::string RecordPath() { return ResourceCache::PathOf(InstallRecord::kFile); }

// "name|md5|size|inode|modified|changed", the times in nanoseconds.
std::string Line(const std::string& name, const Entry& entry) {
  const FileStamp& stamp = entry.stamp;
  return fmt::format("{}|{}|{}|{}|{}|{}\n", name, entry.md5, stamp.size, stamp.inode,
                     stamp.modified_ns, stamp.changed_ns);
}

Entries Parse(std::string_view text) {
  Entries entries;
  for (const std::string_view line : base::Split(text, "\n")) {
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = base::Split(line, "|");
    // The count of fields is checked in here, so the calls below must come before fields[0] and
    // fields[1] are used. A name holding a bar would make seven fields and be refused.
    const auto number = [&](size_t field) {
      const auto value = fields.size() == 6 ? base::Parse<int64_t>(fields[field]) : std::nullopt;
      if (!value) base::Throw("a line is damaged: {}", line);
      return *value;
    };
    const FileStamp stamp{.kind = FileStamp::Kind::kRegular,
                          .inode = static_cast<uint64_t>(number(3)),
                          .size = number(2),
                          .modified_ns = number(4),
                          .changed_ns = number(5)};
    if (!base::IsContainedName(fields[0])) base::Throw("a line is damaged: {}", line);
    // Add only appends, so a file installed twice has two lines, and the later one must win.
    entries.insert_or_assign(std::string(fields[0]), Entry{std::string(fields[1]), stamp});
  }
  return entries;
}

// Moves what stands at `path` out of the way, beside it, with a warning that says why. False when
// even that fails.
bool SetAside(const std::string& path, std::string_view why) {
  try {
    engine::stored_file::MoveAside(path);
    GLog::Warning(fmt::format("{} is damaged and was set aside: {}", path, why));
    return true;
  } catch (const base::Error& error) {
    GLog::Warning(error.what());
    return false;
  }
}

// Nothing when nothing is recorded, or the record cannot be read: then it is set aside.
std::optional<Entries> Read() {
  const std::string path = RecordPath();
  const std::optional<FileStamp> stamp = FileStamp::Of(path, /*of_link=*/true);
  // Callers get the same answer for no record and for one just set aside; Check then rebuilds it
  // from the manifest.
  if (!stamp) return std::nullopt;
  try {
    if (!stamp->is_regular()) base::Throw("it is not a file");
    return Parse(engine::stored_file::Read(path, kLargestIndexFile));
  } catch (const base::Error& error) {
    SetAside(path, error.what());
    return std::nullopt;
  }
}

void Write(const Entries& entries) {
  std::string text;
  for (const auto& [name, entry] : entries) text += Line(name, entry);
  base::ReplaceFile(RecordPath(), text);
}

// A cache from before there was a record: what its build manifest lists is digested once. The
// dependency manifest has no digest there, so it counts as whole when it can be read.
Entries FromManifest() {
  Entries entries;
  BuildManifest manifest;
  try {
    manifest = GetBuildInfo(
        FirstText(engine::AssetBundle::LoadFromFile(SystemConfig::GetLoaclResUrl(kBuildInfoFile))));
  } catch (const base::Error& error) {
    GLog::Warning(fmt::format("the cache is taken to hold no listed file: {}", error.what()));
  }
  for (const BuildInfo& file : manifest) {
    // A listed file that is not in the cache is left out, and so is not reported as lacking. The
    // default stamp makes Check digest the others.
    if (FileStamp::Of(ResourceCache::PathOf(file.Name), true)) {
      entries[file.Name] = {base::ToLower(file.Md5), {}};
    }
  }
  const std::string dependencies = ResourceCache::PathOf(kDependencyFile);
  if (const auto stamp = FileStamp::Of(dependencies, true)) {
    const bool whole = stamp->is_regular() && engine::AssetBundle::LoadFromFile(dependencies);
    // A manifest that cannot be read gets the empty digest, so Check sets it aside and reports it
    // as lacking.
    entries[kDependencyFile] = {whole ? Md5Util::BuildFileMd5(dependencies).value_or("") : "", {}};
  }
  return entries;
}

bool IsAsInstalled(const std::string& name, const Entry& entry) {
  return FileStamp::Of(ResourceCache::PathOf(name), true) == entry.stamp;
}

}  // namespace

void InstallRecord::Add(std::string_view name, std::string_view md5) {
  const std::string path = ResourceCache::PathOf(name);
  const std::optional<FileStamp> stamp = FileStamp::Of(path, true);
  if (!stamp) base::Throw("{} is not in the cache", path);
  const std::string digest =
      md5.size() == 32 ? base::ToLower(md5) : Md5Util::BuildFileMd5(path).value_or("");

  const std::string record = RecordPath();
  // Appending to a folder would fail, and opening a FIFO could block, so anything but a file is
  // moved away first.
  if (const auto standing = FileStamp::Of(record, true); standing && !standing->is_regular()) {
    SetAside(record, "it is not a file");
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(record.c_str(), "abe"),
                                                             &std::fclose);
  const std::string line = Line(std::string(name), {digest, *stamp});
  // The flush is part of the test because the result of fclose is dropped: a full disk may show
  // only when the buffer is written out.
  if (!file || std::fwrite(line.data(), line.size(), 1, file.get()) != 1 ||
      std::fflush(file.get()) != 0) {
    base::Throw("cannot write {}: {}", record, std::generic_category().message(errno));
  }
}

std::set<std::string> InstallRecord::Check() {
  std::optional<Entries> entries = Read();
  std::error_code ignored;
  // Without a record, one is built only if the cache folder exists; otherwise there is nothing to
  // check and nothing is written.
  bool changed = !entries && fs::exists(SystemConfig::OutsideResPath(), ignored);
  if (!entries) entries = changed ? FromManifest() : Entries();

  std::set<std::string> lacking;
  for (auto& [name, entry] : *entries) {
    if (IsAsInstalled(name, entry)) continue;
    const std::string path = ResourceCache::PathOf(name);
    const std::optional<FileStamp> now = FileStamp::Of(path, true);
    // A file that was only touched has a new modified time but the old digest: it stays, and its
    // new stamp spares the next start the digest.
    if (now && now->is_regular() && Md5Util::BuildFileMd5(path) == entry.md5) {
      entry.stamp = *now;
      changed = true;
      continue;
    }
    lacking.insert(name);
    if (!now) {
      GLog::Warning(fmt::format("{} is missing from the cache", path));
    } else {
      SetAside(path, "it is not as it was installed");
    }
  }
  // Lacking files change no entry, so they alone do not cause a rewrite. If the write fails, the
  // result still holds.
  if (changed) {
    try {
      Write(*entries);
    } catch (const base::Error& error) {
      GLog::Warning(fmt::format("the next start checks the cache again: {}", error.what()));
    }
  }
  return lacking;
}

std::set<std::string> InstallRecord::Lacking() {
  std::set<std::string> lacking;
  for (const auto& [name, entry] : Read().value_or(Entries())) {
    // Only stamps are compared, so a file that was merely touched counts as lacking here until
    // Check has refreshed its entry.
    if (!IsAsInstalled(name, entry)) lacking.insert(name);
  }
  return lacking;
}

void InstallRecord::Prune() {
  std::optional<Entries> entries = Read();
  if (!entries) return;
  // An entry goes only when nothing stands at its path; an altered file keeps its entry. The
  // rewrite also folds repeated lines into one.
  std::erase_if(*entries, [](const auto& named) {
    return !FileStamp::Of(ResourceCache::PathOf(named.first), true);
  });
  Write(*entries);
}

}  // namespace tz
