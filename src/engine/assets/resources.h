#pragma once

#include <optional>
#include <string_view>

#include "base/callback.h"
#include "engine/object/object.h"

namespace engine {

struct LoadedAsset;

// The built-in resources: the files of resources/, which are embedded in the programs, and those
// that the package brings in its assets/FirstRes/. Each of those stands in for the client's own of
// the same path, unless it cannot be read: a file that leads outside the package's assets/ counts
// as one that cannot. Also the ways to let go of assets.
class Resources {
 public:
  static constexpr std::string_view kPackageFolder = "FirstRes/";

  // Throws for what a package's file lacks that its user needs: the file, which may have changed
  // since it was packed, is then set aside with a warning, and the client's own stands in.
  using Check = base::Callback<void(std::string_view file, Object& found)>;

  // `path` may leave out the ending: "FirstRes/Sound/firstsound". The same object each time, for as
  // long as it lives. Empty when there is no such file, or nothing in it stands for a `wanted`. A
  // path names no file with an empty or a "." step in it: "FirstRes//UI", "FirstRes/./UI".
  static Handle<Object> Load(std::string_view path, const Type& wanted = Object::StaticType(),
                             const Check& check = {});
  template <class T>
  static Handle<T> Load(std::string_view path) {
    return static_cast<T*>(Load(path, T::StaticType()).get());
  }

  // For a reference in another asset: throws when there is no such file.
  static const LoadedAsset& Require(std::string_view path);

  // A file of resources/ as it is, of any ending: "shaders/unlit.vert".
  static std::optional<std::string_view> Read(std::string_view file);

  // At the start of the next frame, destroys every asset and template that no handle leads to,
  // apart from the declared fields of others that go with it.
  static void UnloadUnusedAssets();

  // The same for one asset: it is never taken from under something that still shows it.
  static void UnloadAsset(const Handle<Object>& asset);
};

}  // namespace engine
