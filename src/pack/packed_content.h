#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/app_info.h"
#include "engine/scene/game_object.h"

namespace pack {

using Files = std::map<std::string, std::string>;  // bytes by relative path

// A content folder, checked and turned into the files that the client reads.
struct PackedContent {
  static constexpr char kDependencyManifest[] = "resoutput.ab";
  static constexpr char kBuildManifest[] = "buildinfo.ab";
  static constexpr char kVersion[] = "version.ab";

  // Loads every asset as the client would, so it needs a base::ProcessScope and knows the
  // components that the program links. Throws an error that names the file and the field.
  // `check_launcher_template` is given each template of FirstRes/ with its path, to throw for what
  // the launcher would miss in it.
  using TemplateCheck = base::Callback<void(std::string_view file, engine::GameObject& root)>;
  static PackedContent Pack(const std::string& folder,
                            const TemplateCheck& check_launcher_template = {});

  engine::AppInfo info;
  std::string app_json;
  Files read_only;
  Files launcher_files;  // FirstRes/..., for the package alone
  Files bundles;         // with the two manifests
  std::string version_bundle;
  std::vector<std::string> warnings;  // what was passed over, for the packer to say
};

}  // namespace pack
