#include "pack/output.h"

#include <filesystem>

#include "base/error.h"
#include "base/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// A hidden folder beside `target` that is gone again at the end.
class Scratch {
 public:
  Scratch(const fs::path& target, std::string_view role)
      : path_(target.parent_path() / fmt::format(".{}.{}", target.filename().string(), role)) {
    fs::remove_all(path_);
  }
  ~Scratch() {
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
  if (replaces && !fs::is_empty(target) && !fs::exists(target / PackedContent::kBuildManifest)) {
    base::Throw("{} holds files that were not packed; it is left alone", target.string());
  }

  const Scratch draft(target, "new");
  for (const auto& [name, bytes] : files) {
    const fs::path path = draft.path() / name;
    fs::create_directories(path.parent_path());
    base::WriteFile(path, bytes);
  }

  const Scratch old(target, "old");
  if (replaces) fs::rename(target, old.path());
  try {
    fs::rename(draft.path(), target);
    base::ReplaceFile(last, last_bytes);
  } catch (const std::exception&) {
    fs::remove_all(target);
    if (replaces) fs::rename(old.path(), target);
    throw;
  }
}

}  // namespace

Files PackageAssets(const PackedContent& content) {
  Files files = content.bundles;
  files.insert(content.read_only.begin(), content.read_only.end());
  files[PackedContent::kVersion] = content.version_bundle;
  return files;
}

void WritePackage(const PackedContent& content, const std::string& folder) {
  const fs::path root = folder;
  Install(PackageAssets(content), root / "assets", root / "app.json", content.app_json);
}

void Publish(const PackedContent& content, const std::string& folder) {
  const fs::path root = fs::path(folder) / "android";
  Install(content.bundles, root / ("v" + content.info.resource_version),
          root / PackedContent::kVersion, content.version_bundle);
}

}  // namespace pack
