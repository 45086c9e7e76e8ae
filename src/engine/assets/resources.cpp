#include "engine/assets/resources.h"

#include <algorithm>

#include "base/error.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/embedded_files.h"
#include "engine/assets/loaded_assets.h"

namespace engine {
namespace {

// Those that `path` names with or without their ending.
std::vector<const EmbeddedFile*> AssetFilesAt(std::string_view path) {
  std::vector<const EmbeddedFile*> found;
  const std::vector<EmbeddedFile>& files = EmbeddedFiles();
  auto file = std::ranges::lower_bound(files, path, {}, &EmbeddedFile::path);
  for (; file != files.end() && file->path.starts_with(path); ++file) {
    if (!AssetKind::Of(file->path)) continue;
    if (file->path == path || AssetFile::WithoutEnding(file->path) == path) found.push_back(&*file);
  }
  return found;
}

const LoadedAsset& LoadEmbedded(const EmbeddedFile& embedded) {
  const std::string key = fmt::format("builtin:{}", embedded.path);
  if (const LoadedAsset* const loaded = LoadedAssets::Get().Find(key)) return *loaded;
  const AssetFile file(std::string(embedded.path), std::string(embedded.bytes));
  return LoadedAssets::Get().Add(
      key, file.Make([](std::string_view other) { return &Resources::Require(other); }));
}

}  // namespace

Handle<Object> Resources::Load(std::string_view path, const Type& wanted) {
  for (const EmbeddedFile* const file : AssetFilesAt(path)) {
    if (Object* const found = LoadEmbedded(*file).Facet(wanted)) return found;
  }
  return nullptr;
}

const LoadedAsset& Resources::Require(std::string_view path) {
  const std::vector<const EmbeddedFile*> files = AssetFilesAt(path);
  if (files.empty()) base::Throw("there is no built-in resource \"{}\"", path);
  return LoadEmbedded(*files.front());
}

std::optional<std::string_view> Resources::Read(std::string_view file) {
  const std::vector<EmbeddedFile>& files = EmbeddedFiles();
  const auto found = std::ranges::find(files, file, &EmbeddedFile::path);
  return found == files.end() ? std::nullopt : std::optional(found->bytes);
}

void Resources::UnloadUnusedAssets() { LoadedAssets::Get().UnloadAllUnused(); }

void Resources::UnloadAsset(const Handle<Object>& asset) {
  if (asset) LoadedAssets::Get().UnloadIfUnused(*asset);
}

}  // namespace engine
