#include "pack/packed_content.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/embedded_files.h"
#include "engine/assets/md5.h"
#include "engine/assets/resource_version.h"
#include "engine/assets/resources.h"
#include "engine/device/stored_file.h"
#include "pack/asset_checker.h"
#include "pack/content_folder.h"
#include "script/syntax_check.h"

namespace pack {
namespace {

using engine::WriteBundleArchive;
using Dependencies = std::map<std::string, std::vector<std::string>>;

constexpr std::string_view kScriptEnding = ".lua";

// Where the launcher looks for its files, and the kinds that it takes there.
constexpr struct {
  std::string_view folder;
  std::string_view endings[2];
} kLauncherFiles[] = {{"UI/UpdateView/Prefabs/", {".template.json"}},
                      {"UI/Textures/", {".png"}},
                      {"UI/Image/", {".png"}},
                      {"Sound/", {".ogg", ".wav"}}};

// What the packer takes at the top of a content folder; a folder's name ends in a slash.
constexpr std::string_view kTopLevel[] = {"app.json", "readonly/", "scripts/", "bundles/",
                                          engine::Resources::kPackageFolder};

// Followed by a language index, as the launcher writes it.
constexpr std::string_view kLogo = "FirstRes/UI/Textures/logo_";

// A file of the launcher's own that it loads by name: one that the client has of its own, ending
// aside, or the logo of a language.
bool LauncherLoads(std::string_view file) {
  const std::string_view name = engine::AssetFile::WithoutEnding(file);
  if (name.starts_with(kLogo)) {
    const std::string_view index = name.substr(kLogo.size());
    if (index == "0" || (!index.empty() && index.front() != '0' &&
                         std::ranges::all_of(index, [](char c) { return c >= '0' && c <= '9'; }))) {
      return true;
    }
  }
  return std::ranges::any_of(engine::EmbeddedFiles(), [&](const engine::EmbeddedFile& own) {
    return own.path.starts_with(engine::Resources::kPackageFolder) &&
           engine::AssetFile::WithoutEnding(own.path) == name;
  });
}

// The name of the launcher's that `file` differs from only in letter case, or none.
std::optional<std::string> MeantByLauncher(std::string_view file) {
  const std::string name = base::ToLower(engine::AssetFile::WithoutEnding(file));
  const std::string ending(file.substr(engine::AssetFile::WithoutEnding(file).size()));
  if (name.starts_with(base::ToLower(kLogo))) {
    const std::string meant = std::string(kLogo) + name.substr(kLogo.size()) + ending;
    if (LauncherLoads(meant)) return meant;
  }
  for (const engine::EmbeddedFile& own : engine::EmbeddedFiles()) {
    if (!own.path.starts_with(engine::Resources::kPackageFolder)) continue;
    const std::string_view own_name = engine::AssetFile::WithoutEnding(own.path);
    if (base::ToLower(own_name) == name) return std::string(own_name) + ending;
  }
  return std::nullopt;
}

bool LauncherTakes(std::string_view file) {
  return std::ranges::any_of(kLauncherFiles, [&](const auto& place) {
    if (!file.starts_with(place.folder)) return false;
    const std::string_view name = file.substr(place.folder.size());
    return name.find('/') == std::string_view::npos &&
           std::ranges::any_of(place.endings, [&](std::string_view ending) {
             return !ending.empty() && name.size() > ending.size() && name.ends_with(ending);
           });
  });
}
constexpr char kScriptManifest[] = "luascripts/luascripts";

// The client compiles a module when it is first required, so one that does not compile would stop
// the game there, for every player who has it. Lua names the module where the author looks for the
// file.
void CheckSyntax(const std::string& file, std::string_view source) {
  const std::string module =
      base::ReplaceAll(file.substr(0, file.size() - kScriptEnding.size()), "/", ".");
  const std::optional<std::string> error = script::ModuleSyntaxError(module, source);
  if (!error) return;
  std::string_view message = *error;
  const std::string chunk = module + ":";
  if (message.starts_with(chunk)) {
    message.remove_prefix(chunk.size());
    base::Throw("scripts/{}:{}", file, message);
  }
  base::Throw("scripts/{}: {}", file, message);
}

std::string BundleOf(std::string_view file) {
  return base::ToLower(engine::AssetFile::WithoutEnding(file)) + ".ab";
}

// `folder` keeps the two manifests apart among the loaded assets.
std::string ManifestBundle(std::string_view folder, const Dependencies& dependencies) {
  using Manifest = engine::AssetBundleManifest;
  const std::string file = fmt::format("{}{}{}", folder, Manifest::kObjectName, Manifest::kEnding);
  return WriteBundleArchive({{file, nlohmann::json(dependencies).dump(1)}});
}

class Packer {
 public:
  Packer(std::string folder, PackedContent::TemplateCheck check_launcher_template)
      : folder_(std::move(folder)), check_launcher_template_(std::move(check_launcher_template)) {}

  PackedContent Pack() {
    ReadAppInfo();
    WarnOfWhatIsPassedOver();
    for (const char* const own : {PackedContent::kDependencyManifest, PackedContent::kBuildManifest,
                                  PackedContent::kVersion, kScriptManifest}) {
      Claim(own, "the packer");
    }
    CopyReadOnly();
    CopyLauncherFiles();
    PackScripts();
    const Dependencies dependencies = PackAssets();

    // The build manifest leaves out the dependency manifest, which every update fetches.
    const std::string listed = ListBundles();
    if (std::ssize(listed) > engine::stored_file::kBuildManifestTextBytes) {
      base::Throw("the build manifest of {} bundles takes {} bytes, and a client reads at most {}",
                  packed_.bundles.size(), listed.size(),
                  engine::stored_file::kBuildManifestTextBytes);
    }
    packed_.bundles[PackedContent::kBuildManifest] =
        WriteBundleArchive({{"buildinfo.txt", listed}});
    packed_.bundles[PackedContent::kDependencyManifest] = ManifestBundle("", dependencies);
    packed_.version_bundle = WriteBundleArchive({{"version.txt", packed_.info.resource_version}});
    return std::move(packed_);
  }

 private:
  void ReadAppInfo() {
    const std::string path = folder_ + "/app.json";
    packed_.app_json = base::ReadFile(path);
    packed_.info = engine::AppInfo::Load(path);
    if (!engine::ResourceVersionNumber(packed_.info.resource_version)) {
      base::Throw("{}: resourceVersion: expected an integer, or three as in 1.2.3", path);
    }
  }

  // Read-only files and bundles share one folder of the package.
  void Claim(const std::string& output, const std::string& source) {
    const auto [claim, is_new] = sources_.emplace(output, source);
    if (!is_new) base::Throw("{}: {} is already made by {}", source, output, claim->second);
  }

  void CopyReadOnly() {
    for (const std::string& file : ListFiles(folder_ + "/readonly")) {
      Claim(file, "readonly/" + file);
      packed_.read_only[file] = base::ReadFile(folder_ + "/readonly/" + file);
    }
  }

  // The package's own of the launcher's built-in resources, loaded as the launcher loads them:
  // what they refer to and they lack is the client's own.
  void CopyLauncherFiles() {
    const std::string folder(engine::Resources::kPackageFolder);
    std::vector<std::string> files = ListFiles(folder_ + "/" + folder.substr(0, folder.size() - 1));
    for (std::string& file : files) {
      if (!LauncherTakes(file)) {
        base::Throw(
            "{}{}: the launcher takes only templates (.template.json) in UI/UpdateView/Prefabs/, "
            "pictures (.png) in UI/Textures/ and UI/Image/, and sounds (.ogg, .wav) in Sound/",
            folder, file);
      }
      file.insert(0, folder);
    }
    for (const std::string& file : files) {
      const std::optional<std::string> meant = MeantByLauncher(file);
      if (!LauncherLoads(file) && meant) {
        base::Throw("{}: the launcher never loads it; it loads {}, which differs in letter case",
                    file, *meant);
      }
    }
    AssetChecker checker(folder_, files,
                         [](std::string_view other) { return &engine::Resources::Require(other); });
    std::map<std::string, std::set<std::string>> references;
    for (const std::string& file : files) {
      references[file] = checker.Check(file, [&](const engine::LoadedAsset& objects) {
        const auto root = objects.main.As<engine::GameObject>();
        if (root && check_launcher_template_) check_launcher_template_(file, *root);
      });
    }
    RefuseWhatTheLauncherNeverLoads(references);
    for (const std::string& file : files) {
      Claim(file, file);
      packed_.launcher_files[file] = base::ReadFile(folder_ + "/" + file);
    }
  }

  // What the launcher loads by name, and what those refer to, of the files and their references.
  static void RefuseWhatTheLauncherNeverLoads(
      const std::map<std::string, std::set<std::string>>& references) {
    std::set<std::string> loaded;
    std::vector<std::string> next;
    for (const auto& [file, refers_to] : references) {
      if (LauncherLoads(file)) next.push_back(file);
    }
    while (!next.empty()) {
      const std::string file = std::move(next.back());
      next.pop_back();
      if (!loaded.insert(file).second) continue;
      for (const std::string& other : references.at(file)) {
        if (references.contains(other)) next.push_back(other);
      }
    }
    for (const auto& [file, refers_to] : references) {
      if (loaded.contains(file)) continue;
      base::Throw("{}: the launcher never loads it, and nothing that it loads refers to it", file);
    }
  }

  // Named, so that a folder that was meant for one that the packer takes does not go unseen.
  void WarnOfWhatIsPassedOver() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      std::string name = entry.path().filename().string();
      if (name.starts_with('.')) continue;
      if (entry.is_directory()) name += '/';
      names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    for (const std::string& name : names) {
      if (std::ranges::find(kTopLevel, name) != std::end(kTopLevel)) continue;
      const auto meant =
          std::ranges::find(kTopLevel, base::ToLower(name),
                            [](std::string_view taken) { return base::ToLower(taken); });
      packed_.warnings.push_back(
          meant != std::end(kTopLevel)
              ? fmt::format("{} is not packed: the packer takes {}, which differs in letter case",
                            name, *meant)
              : fmt::format("{} is not packed: the packer takes only app.json, readonly/, "
                            "scripts/, bundles/ and FirstRes/",
                            name));
    }
  }

  // A module A.B.C is the text C of the bundle a.ab; a module of one part is in lua.ab.
  void PackScripts() {
    std::map<std::string, std::map<std::string, std::string>> files;  // by bundle and name
    for (const std::string& file : ListFiles(folder_ + "/scripts")) {
      if (!file.ends_with(kScriptEnding)) continue;
      const std::string module = file.substr(0, file.size() - kScriptEnding.size());
      if (module.find('.') != std::string::npos) {
        base::Throw("scripts/{}: a dot in its path keeps it from being required", file);
      }
      const std::vector<std::string_view> parts = base::Split(module, "/");
      const std::string bundle = parts.size() == 1 ? "lua" : base::ToLower(parts.front());
      const auto [other, is_new] = files[bundle].emplace(parts.back(), file);
      if (!is_new) {
        base::Throw("scripts/{} and scripts/{} would both be \"{}\" in luascripts/{}.ab",
                    other->second, file, parts.back(), bundle);
      }
    }

    Dependencies listed;
    for (const auto& [bundle, scripts] : files) {
      std::vector<engine::BundleEntry> entries;
      for (const auto& [name, file] : scripts) {
        std::string source = base::ReadFile(folder_ + "/scripts/" + file);
        CheckSyntax(file, source);
        entries.push_back({fmt::format("luascripts/{}/{}.bytes", bundle, name), std::move(source)});
      }
      AddBundle("luascripts/" + bundle + ".ab", "scripts/" + scripts.begin()->second, entries);
      listed[bundle + ".ab"];
    }
    packed_.bundles[kScriptManifest] = ManifestBundle("luascripts/", listed);
  }

  Dependencies PackAssets() {
    const std::string folder = folder_ + "/bundles";
    const std::vector<std::string> files = ListFiles(folder);
    AssetChecker checker(folder, files);
    Dependencies dependencies;
    for (const std::string& file : files) {
      std::vector<std::string>& direct = dependencies[BundleOf(file)];
      for (const std::string& other : checker.Check(file)) direct.push_back(BundleOf(other));
      AddBundle(BundleOf(file), "bundles/" + file, {{file, base::ReadFile(folder + "/" + file)}});
    }
    return dependencies;
  }

  void AddBundle(const std::string& name, const std::string& source,
                 const std::vector<engine::BundleEntry>& entries) {
    Claim(name, source);
    packed_.bundles[name] = WriteBundleArchive(entries);
  }

  // Lines of name, hash code, MD5 and size. The client compares only the MD5.
  std::string ListBundles() const {
    std::string lines;
    for (const auto& [name, bytes] : packed_.bundles) {
      const std::string md5 = engine::Md5().Add(bytes).FinishAsText();
      lines += fmt::format("{}|{}|{}|{}\n", name, md5.substr(0, 8), md5, bytes.size());
    }
    return lines;
  }

  std::string folder_;
  PackedContent::TemplateCheck check_launcher_template_;
  PackedContent packed_;
  std::map<std::string, std::string> sources_;  // by output file
};

}  // namespace

PackedContent PackedContent::Pack(const std::string& folder,
                                  const TemplateCheck& check_launcher_template) {
  return Packer(folder, check_launcher_template).Pack();
}

}  // namespace pack
