/*
 * Builds the names under which assets are requested, by putting the asset's name into a fixed
 * pattern. Most are dotted logical names: LoaderVo later lower-cases them, turns the dots into
 * slashes and, in bundle mode, appends ".ab", so a dot here means a folder step. Nothing here
 * checks that the bundle exists.
 */
#include "assets/loading/asset_loader_util.h"

#include "base/error.h"
#include "base/text.h"
#include "core/config/system_config.h"
#include "engine/application.h"

namespace tz {

std::string AssetLoaderUtil::GetAbNameUI(std::string_view res_name) {
  const std::vector<std::string_view> parts = base::Split(res_name, ".");
  // Parts after the second are dropped: "Bag.Main.Old" gives "UI.Bag.Prefabs.Main", the same
  // bundle as "Bag.Main".
  if (parts.size() < 2) base::Throw("the interface template \"{}\" is not module.name", res_name);
  return fmt::format("UI.{0}.Prefabs.{1}", parts[0], parts[1]);
}

std::string AssetLoaderUtil::GetUITextureAbName(std::string_view res_name) {
  // A dot selects the icon folder and stays in the name as a further folder step: "Item.7" gives
  // "UI.Textures.Icon.Item.7", while "Back" gives "UI.Textures.Back".
  return res_name.find('.') == std::string_view::npos
             ? fmt::format("UI.Textures.{0}", res_name)
             : fmt::format("UI.Textures.Icon.{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameMap(std::string_view res_name) {
  return fmt::format("Scenes.Config.MapData.MapData_{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameScene(std::string_view res_name) {
  return fmt::format("Scenes.Source.{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameCell(std::string_view res_name) {
  return fmt::format("Scenes.Prefabs.Cells.{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameAdh(std::string_view res_name) {
  return fmt::format("Scenes.Prefabs.Adhere.{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameEffect(std::string_view res_name) {
  return fmt::format("Effect.Prefabs.Pre_{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameActor(std::string_view res_name) {
  return fmt::format("Actor.Prefabs.Pre_{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNameAudio(std::string_view res_name) {
  return fmt::format("audio.{0}", res_name);
}

std::string AssetLoaderUtil::GetAbNamePerforMaterial(std::string_view res_name) {
  return fmt::format("Perfor.Materials.{0}", res_name);
}

std::string AssetLoaderUtil::GetScenesPath(std::string_view scene_id) {
  // Already a file path with its extension, so the id goes in with its case unchanged.
  return fmt::format("{}/scenes/source/{}.ab", engine::Application::streaming_assets_path(),
                     scene_id);
}

std::string AssetLoaderUtil::GetConfigName(std::string_view config_name, int index) {
  return fmt::format("config/{}/{}", config_name, index);
}

std::string AssetLoaderUtil::strPlatform() { return SystemConfig::GetPlatForm(); }

}  // namespace tz
