#pragma once

#include <string>
#include <string_view>

namespace tz {

// The rules from an asset's name to the logical name of its bundle.
class AssetLoaderUtil {
 public:
  static std::string GetAbNameUI(std::string_view res_name);  // throws unless it is module.name
  static std::string GetUITextureAbName(std::string_view res_name);
  static std::string GetAbNameMap(std::string_view res_name);
  static std::string GetAbNameScene(std::string_view res_name);
  static std::string GetAbNameCell(std::string_view res_name);
  static std::string GetAbNameAdh(std::string_view res_name);
  static std::string GetAbNameEffect(std::string_view res_name);
  static std::string GetAbNameActor(std::string_view res_name);
  static std::string GetAbNameAudio(std::string_view res_name);
  static std::string GetAbNamePerforMaterial(std::string_view res_name);

  static std::string GetScenesPath(std::string_view scene_id);  // the file in the package
  static std::string GetConfigName(std::string_view config_name, int index);
  static std::string strPlatform();
};

}  // namespace tz
