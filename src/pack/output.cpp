/*
 * Writes packed content to disk in one of two layouts. WritePackage puts everything into one
 * assets folder with app.json beside it; Publish gives each version a folder of bundles and
 * announces it in a version file at the root. Both go through Install, which builds the new folder
 * under a hidden name, swaps it in by renaming and replaces the announcing file last, so that this
 * file does not name a folder that is still being filled.
 */
#include "pack/output.h"

#include <filesystem>
#include <optional>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/resource_version.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// A hidden folder beside `target` that is gone again at the end.
class Scratch {
 public:
  // A sibling of the target, because a rename cannot cross file systems: for android/v12 and "new"
  // the path is android/.v12.new. Whatever an interrupted run left there is removed.
  Scratch(const fs::path& target, std::string_view role)
      : path_(target.parent_path() / fmt::format(".{}.{}", target.filename().string(), role)) {
    fs::remove_all(path_);
  }
  ~Scratch() {
    // A destructor must not throw. After a successful rename the path is gone and there is nothing
    // to remove.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Makes `target` hold exactly `files`, and then writes `last`, the file that announces them.
void Install(const Files& files, const fs::path& target, const fs::path& last,
             std::string_view last_bytes) {
  const bool replaces = fs::exists(target);
  // An absent or empty target may be filled, and one with a build manifest may be replaced; this
  // is settled before anything is written.
  if (replaces && !fs::is_empty(target) && !fs::exists(target / PackedContent::kBuildManifest)) {
    base::Throw("{} holds files that were not packed; it is left alone", target.string());
  }

  const Scratch draft(target, "new");
  for (const auto& [name, bytes] : files) {
    const fs::path path = draft.path() / name;
    // A name may contain folders of its own.
    fs::create_directories(path.parent_path());
    base::WriteFile(path, bytes);
  }

  // Holds the former content until the function ends, so that it can come back if a step below
  // fails.
  const Scratch old(target, "old");
  if (replaces) fs::rename(target, old.path());
  try {
    fs::rename(draft.path(), target);
    base::ReplaceFile(last, last_bytes);
  } catch (const std::exception&) {
    // Undoes whichever step failed; when it was the first rename, there is no target to remove.
    // The old folder must move back before `old` goes out of scope, which would delete it.
    fs::remove_all(target);
    if (replaces) fs::rename(old.path(), target);
    throw;
  }
}

int64_t BytesOf(const Files& files) {
  int64_t bytes = 0;
  for (const auto& [name, content] : files) bytes += std::ssize(content);
  return bytes;
}

// The version that version.ab announces, if it names one. A damaged file names none, and is
// replaced all the same.
std::optional<std::string> PublishedVersion(const fs::path& root) {
  const fs::path file = root / PackedContent::kVersion;
  if (!fs::exists(file)) return std::nullopt;
  try {
    const std::vector<engine::BundleEntry> entries =
        engine::ReadBundleArchive(base::ReadFile(file));
    if (entries.empty()) return std::nullopt;
    const std::string version(base::Trim(base::ReplaceAll(entries.front().bytes, "\n", "")));
    // Publish builds a folder name from this text, so only one that reads as a version number gets
    // through.
    if (!engine::ResourceVersionNumber(version)) return std::nullopt;
    return version;
  } catch (const base::Error&) {
    return std::nullopt;
  }
}

// The bundles that a player of `earlier` would fetch: those it lacks or holds otherwise. The build
// manifest, which lists them, does not count.
int64_t CountChanged(const Files& bundles, const fs::path& earlier) {
  int64_t changed = 0;
  for (const auto& [name, bytes] : bundles) {
    if (name == PackedContent::kBuildManifest) continue;
    const fs::path file = earlier / name;
    // Adds 0 or 1 for each bundle, and reads the earlier file only if it exists. Without the
    // earlier folder all of them count; bundles that have since been dropped do not.
    changed += !fs::is_regular_file(file) || base::ReadFile(file) != bytes;
  }
  return changed;
}

}  // namespace

// Gives, for instance, "packaged 4 bundles and 1 other file, 900 bytes, into out"; the parts about
// other files and an earlier version appear only when there is something to tell.
std::string Written::ToString() const {
  std::string line = fmt::format("{} {} bundle{}", verb, bundles, bundles == 1 ? "" : "s");
  if (other_files > 0) {
    line += fmt::format(" and {} other file{}", other_files, other_files == 1 ? "" : "s");
  }
  line += fmt::format(", {} bytes, into {}", bytes, folder);
  if (!earlier_version.empty())
    line += fmt::format(", {} changed since {}", changed, earlier_version);
  return line;
}

Files PackageAssets(const PackedContent& content) {
  Files files = content.bundles;
  // Inserting keeps an entry that is already there, so on equal names a bundle wins over a
  // read-only file, and that over a launcher file. The version file is assigned and replaces any
  // namesake.
  files.insert(content.read_only.begin(), content.read_only.end());
  files.insert(content.launcher_files.begin(), content.launcher_files.end());
  files[PackedContent::kVersion] = content.version_bundle;
  return files;
}

Written WritePackage(const PackedContent& content, const std::string& folder) {
  const fs::path root = folder;
  const Files assets = PackageAssets(content);
  Install(assets, root / "assets", root / "app.json", content.app_json);
  // The version bundle and app.json are the two extra ones: 3 bundles, 2 read-only files and 1
  // launcher file are reported as 4 bundles and 4 other files.
  return {.verb = "packaged",
          .folder = root.string(),
          .bundles = std::ssize(content.bundles) + 1,
          .other_files = std::ssize(content.read_only) + std::ssize(content.launcher_files) + 1,
          .bytes = BytesOf(assets) + std::ssize(content.app_json)};
}

Written Publish(const PackedContent& content, const std::string& folder) {
  const fs::path root = fs::path(folder) / "android";
  const fs::path target = root / ("v" + content.info.resource_version);
  Written written{.verb = "published",
                  .folder = target.string(),
                  .bundles = std::ssize(content.bundles) + 1,
                  .bytes = BytesOf(content.bundles) + std::ssize(content.version_bundle)};
  // Read before the install, which replaces the folder when the version is published again.
  if (const std::optional<std::string> earlier = PublishedVersion(root)) {
    written.earlier_version = *earlier;
    // When the same version is published again, this compares the new bundles with the old ones in
    // the same folder.
    written.changed = CountChanged(content.bundles, root / ("v" + *earlier));
  }
  Install(content.bundles, target, root / PackedContent::kVersion, content.version_bundle);
  return written;
}

}  // namespace pack
