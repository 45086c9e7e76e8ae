#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_file.h"

namespace pack {

// Loads the files of a folder to find their faults and what they refer to. A reference to a file
// that is not among them is an error, or goes to `elsewhere`, which finds it or throws.
class AssetChecker {
 public:
  AssetChecker(std::string folder, const std::vector<std::string>& files,
               engine::AssetFinder elsewhere = {});
  ~AssetChecker();

  // The files that `file` refers to. Throws for a fault in it or in one of those, or for one that
  // `inspect` finds in its objects.
  using Inspect = base::Callback<void(const engine::LoadedAsset& objects)>;
  const std::set<std::string>& Check(const std::string& file, const Inspect& inspect = {});

 private:
  struct Asset {
    bool checked = false;
    bool loading = false;
    std::set<std::string> references;
    engine::LoadedAsset objects;  // kept only once another has referred to it
  };

  engine::LoadedAsset Load(const std::string& file, Asset& asset);
  const engine::LoadedAsset& Resolve(const std::string& file);

  std::string folder_;
  engine::AssetFinder elsewhere_;
  std::map<std::string, Asset> assets_;
  int depth_ = 0;
};

}  // namespace pack
