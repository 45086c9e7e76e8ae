#pragma once

#include <map>
#include <string>

#include "engine/app_info.h"

namespace pack {

using Files = std::map<std::string, std::string>;  // bytes by relative path

// A content folder, checked and turned into the files that the client reads.
struct PackedContent {
  static constexpr char kDependencyManifest[] = "resoutput.ab";
  static constexpr char kBuildManifest[] = "buildinfo.ab";
  static constexpr char kVersion[] = "version.ab";

  // Loads every asset as the client would, so it needs a base::ProcessScope and knows the
  // components that the program links. Throws an error that names the file and the field.
  static PackedContent Pack(const std::string& folder);

  engine::AppInfo info;
  std::string app_json;
  Files read_only;
  Files launcher_files;  // FirstRes/..., for the package alone
  Files bundles;         // with the two manifests
  std::string version_bundle;
};

}  // namespace pack
