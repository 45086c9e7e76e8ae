/*
 * Loads an asset file in two stages: the constructor decodes the bytes into a maker, and Make runs
 * that maker to create the objects. Both put the file's name in front of the errors they pass on.
 */
#include "engine/assets/asset_file.h"

#include "base/error.h"
#include "engine/assets/loaded_assets.h"

namespace engine {
namespace {

const AssetKind& KindOf(std::string_view file) {
  const AssetKind* const kind = AssetKind::Of(file);
  if (!kind) base::Throw("{}: no kind of asset has this ending", file);
  return *kind;
}

}  // namespace

Object* LoadedAsset::Facet(const Type& wanted, std::string_view part) const {
  if (part.empty()) return main ? LoadedAssets::Get().Facet(*main, wanted) : nullptr;
  for (const Handle<Object>& candidate : parts) {
    // The first living part of that name decides, even when it has no facet of the wanted type.
    if (candidate && candidate->name() == part) return candidate->Facet(wanted);
  }
  return nullptr;
}

void LoadedAsset::Destroy() {
  DestroyImmediate(main);
  for (const Handle<Object>& part : parts) DestroyImmediate(part);
}

AssetFile::AssetFile(std::string file, std::string bytes) : file_(std::move(file)) {
  const AssetKind& kind = KindOf(file_);
  try {
    maker_ = kind.Decode(std::move(bytes));
  } catch (const std::exception& error) {
    base::Throw("{}: {}", file_, error.what());
  }
}

std::string_view AssetFile::WithoutEnding(std::string_view file) {
  return file.substr(0, file.size() - KindOf(file).ending().size());
}

std::string_view AssetFile::object_name() const {
  const std::string_view path = WithoutEnding(file_);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

LoadedAsset AssetFile::Make(AssetFinder find) const {
  AssetReading reading{std::move(find)};
  try {
    reading.made.main = maker_(reading);
  } catch (const std::exception& error) {
    // Destroys what the maker had noted in `made` before it threw; an object it did not note there
    // is not reached.
    reading.made.Destroy();
    base::Throw("{}: {}", file_, error.what());
  }
  // Set last, so the file's name replaces any name the maker gave.
  reading.made.main->set_name(std::string(object_name()));
  return std::move(reading.made);
}

}  // namespace engine
