/*
 * Finds assets by path in two places, the package's folder on disk and the files embedded in the
 * program, and asks the package first. Load and Require both turn a path into candidate files,
 * then go through LoadPackaged or LoadEmbedded, which answer with the live asset from LoadedAssets
 * or make and add a new one. The keys begin with "package:" or "builtin:", so the same path in
 * both places stands for two objects. Making an asset may lead back into Require for the files
 * that it refers to.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/embedded_files.h"
#include "engine/assets/loaded_assets.h"
#include "engine/device/console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file for which AssetKind::Of finds nothing does not count, even when `path` gives it in full.
bool Names(std::string_view file, std::string_view path) {
  return AssetKind::Of(file) && (file == path || AssetFile::WithoutEnding(file) == path);
}

// Those that `path` names with or without their ending.
std::vector<const EmbeddedFile*> AssetFilesAt(std::string_view path) {
  std::vector<const EmbeddedFile*> found;
  const std::vector<EmbeddedFile>& files = EmbeddedFiles();
  // Needs EmbeddedFiles() to be sorted by path. Those that begin with `path` then lie side by
  // side, and the loop may end at the first that does not. Names drops the longer ones, as
  // "UI/boxes.txt" for "UI/box".
  auto file = std::ranges::lower_bound(files, path, {}, &EmbeddedFile::path);
  for (; file != files.end() && file->path.starts_with(path); ++file) {
    if (Names(file->path, path)) found.push_back(&*file);
  }
  return found;
}

// Each file has one path, so that it makes one object.
bool IsPlainPath(std::string_view path) {
  return base::IsContainedName(path) &&
         std::ranges::none_of(base::Split(path, "/"),
                              [](std::string_view step) { return step.empty() || step == "."; });
}

// The same among the package's files, for a path below the folder that it may bring.
std::vector<std::string> PackageFilesAt(std::string_view path) {
  std::vector<std::string> found;
  const size_t slash = path.rfind('/');
  if (Application::data_path().empty() || !path.starts_with(Resources::kPackageFolder) ||
      !IsPlainPath(path) || slash == std::string_view::npos) {
    return found;
  }
  const std::string_view folder = path.substr(0, slash + 1);
  std::error_code error;
  // A folder that is not there sets `error` instead of throwing, and the answer stays empty.
  fs::directory_iterator entry(Application::streaming_assets_path() + "/" + std::string(folder),
                               error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::string file = std::string(folder) + entry->path().filename().string();
    if (entry->is_regular_file(error) && Names(file, path)) found.push_back(std::move(file));
  }
  // A directory is listed in no certain order, and the callers take the first file that serves.
  std::ranges::sort(found);
  return found;
}

const LoadedAsset& Make(const std::string& key, const AssetFile& file) {
  return LoadedAssets::Get().Add(
      key, file.Make([](std::string_view other) { return &Resources::Require(other); }));
}

// Where the package's `file` really is, which a link may hide.
std::string InsideThePackage(const std::string& file) {
  std::error_code error;
  const fs::path assets = fs::canonical(Application::streaming_assets_path(), error);
  const fs::path real = fs::canonical(assets / file, error);
  if (error) base::Throw("{}: {}", file, error.message());
  // Compared step by step and not as text: "/a/assets2/x" parts from "/a/assets" at its second
  // step, although the text begins the same. The folder itself is refused too, by `at ==
  // real.end()`.
  const auto [end, at] = std::ranges::mismatch(assets, real);
  if (end != assets.end() || at == real.end()) base::Throw("{}: leads outside the package", file);
  return real.string();
}

const LoadedAsset& LoadEmbedded(const EmbeddedFile& embedded) {
  const std::string key = fmt::format("builtin:{}", embedded.path);
  if (const LoadedAsset* const loaded = LoadedAssets::Get().Find(key)) return *loaded;
  return Make(key, AssetFile(std::string(embedded.path), std::string(embedded.bytes)));
}

// Null for a file that cannot be read, which then gives way to the client's own. Unlike the
// client's, the package's files may have been changed since they were packed.
const LoadedAsset* LoadPackaged(const std::string& file) {
  const std::string key = fmt::format("package:{}", file);
  if (const LoadedAsset* const loaded = LoadedAssets::Get().Find(key)) return loaded;
  static std::set<std::string> loading;
  // An asset is added only once it is made, so a circle of references would miss it in Find above
  // and go round without end. This throws before the `try`, so it is the enclosing call, whose
  // file holds the reference, that gives way to the client's own.
  if (loading.contains(file)) base::Throw("{} comes to refer to itself", file);
  struct Mark {
    explicit Mark(const std::string& file) : at(loading.insert(file).first) {}
    // Runs on each way out, so that a file that failed may be tried again later.
    ~Mark() { loading.erase(at); }
    std::set<std::string>::iterator at;
  } const mark(file);
  try {
    return &Make(key, AssetFile(file, base::ReadFile(InsideThePackage(file))));
  } catch (const base::Error& error) {
    Console::Error(fmt::format("the package's {}; the client's own stands in", error.what()));
    return nullptr;
  }
}

// Turns only a base::Error into a refusal; other exceptions go on to the caller.
bool Passes(const std::string& file, Object& found, const Resources::Check& check) {
  try {
    check(file, found);
    return true;
  } catch (const base::Error& error) {
    Console::Warning(fmt::format("the package's {}; the client's own stands in", error.what()));
    return false;
  }
}

}  // namespace

// A package's file must load, have a facet of the type and pass `check`; when one of these fails,
// the next candidate has its turn. The embedded files are not put to the check.
Handle<Object> Resources::Load(std::string_view path, const Type& wanted, const Check& check) {
  for (const std::string& file : PackageFilesAt(path)) {
    if (const LoadedAsset* const asset = LoadPackaged(file)) {
      Object* const found = asset->Facet(wanted);
      if (found && Passes(file, *found, check)) return found;
    }
  }
  for (const EmbeddedFile* const file : AssetFilesAt(path)) {
    if (Object* const found = LoadEmbedded(*file).Facet(wanted)) return found;
  }
  return nullptr;
}

// Takes the first file that loads, whatever its type, and so returns the whole asset for the
// caller to choose a facet from.
const LoadedAsset& Resources::Require(std::string_view path) {
  for (const std::string& file : PackageFilesAt(path)) {
    if (const LoadedAsset* const asset = LoadPackaged(file)) return *asset;
  }
  const std::vector<const EmbeddedFile*> files = AssetFilesAt(path);
  if (files.empty()) base::Throw("there is no built-in resource \"{}\"", path);
  return LoadEmbedded(*files.front());
}

// Compares whole paths and asks for no asset kind, so the ending is needed here. The package's
// files are not looked at.
std::optional<std::string_view> Resources::Read(std::string_view file) {
  const std::vector<EmbeddedFile>& files = EmbeddedFiles();
  const auto found = std::ranges::find(files, file, &EmbeddedFile::path);
  return found == files.end() ? std::nullopt : std::optional(found->bytes);
}

void Resources::UnloadUnusedAssets() { LoadedAssets::Get().UnloadAllUnused(); }

void Resources::UnloadAsset(const Handle<Object>& asset) {
  // Only the id is noted, so the asset may be gone by the time that the request is carried out.
  if (asset) LoadedAssets::Get().UnloadIfUnused(*asset);
}

}  // namespace engine
