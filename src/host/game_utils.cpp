/*
 * Ties the UI widgets to the language, asset and camera services. InitUIComponent installs the
 * callbacks through which labels and sprites are localised as they wake and sprite bundles are
 * released. The other functions convert screen points with the UI camera and read files, giving a
 * fallback value when that isn't possible.
 */
#include "host/game_utils.h"

#include <filesystem>

#include "assets/registry/res_pool.h"
#include "base/error.h"
#include "base/files.h"
#include "base/process_state.h"
#include "core/config/language_utils.h"
#include "core/utils/utils_game_obj.h"
#include "engine/device/player_prefs.h"
#include "engine/render/camera.h"
#include "ui/controls/c_sprite.h"
#include "ui/core/interface_root.h"
#include "ui/core/ui_event_listener.h"
#include "ui/text/c_label.h"

namespace tz {
namespace {

struct FoundCamera {
  engine::Handle<engine::Camera> camera;
};

bool HidesLanguageWidgets() { return engine::PlayerPrefs::GetInt("hok_GM_UI") == 1; }

// Scaled to nothing too, so that it stays unseen when a script activates it.
void Hide(const engine::Component& widget) {
  widget.transform().set_local_scale({0, 0, 0});
  widget.game_object().SetActive(false);
}

}  // namespace

void GameUtils::InitUIComponent() {
  UIEventListener::AddSimpleDragFilter(&DragFilter);
  CLabel::SetAwakeCallback(&CLabelAwakeSetLanguage);
  CSprite::SetAwakeCallback(&CSpriteAwakeSetLanguage);
  LanguageUtils::Instance().SetSpriteReleaseCallBack(&CSpriteRelease);
}

engine::Vector3 GameUtils::ScreenToWorldPoint(float x, float y) {
  const engine::Vector3 screen(x, y, 0);
  const engine::Handle<engine::GameObject>& root = InterfaceRoot::object();
  if (!root) return screen;
  // A reference into the process state, so the camera found below is kept for later calls; an
  // empty handle leads to a new search.
  engine::Handle<engine::Camera>& camera = base::ProcessState<FoundCamera>::Get().camera;
  if (!camera) {
    camera = UtilsGameObj::GetGameObjChild(*root, "UICamera").GetComponent<engine::Camera>();
  }
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void GameUtils::CLabelAwakeSetLanguage(CLabel& label) {
  // Tested first, so these labels stay visible and untranslated even when the preference hides the
  // others.
  if (label.name().starts_with("GM_")) return;
  if (HidesLanguageWidgets()) return Hide(label);
  label.set_text(LanguageUtils::Instance().GetWord(label.text()));
}

void GameUtils::CSpriteAwakeSetLanguage(CSprite& sprite) {
  const std::string atlas = sprite.atlas() ? sprite.atlas()->name() : "";
  const size_t separator = atlas.find('_');
  // An atlas name without an underscore has no language part to replace; a sprite with no atlas
  // leaves here too.
  if (separator == std::string::npos) return;
  if (HidesLanguageWidgets()) return Hide(sprite);

  const std::string language = LanguageUtils::Instance().GetLanguageDes();
  if (atlas.find(language) != std::string::npos) return;
  const std::string prefix = atlas.substr(0, separator);
  sprite.set_auto_snap(true);
  // With atlas "shop_en" and language "fr" the path becomes "shop.shop_fr" and the bundle
  // "ui/shop/prefabs/shop_fr.ab".
  sprite.set_path(fmt::format("{0}.{0}_{1}", prefix, language));
  LanguageUtils::Instance().AddSpriteAtlas(
      base::ToLower(fmt::format("ui/{0}/prefabs/{0}_{1}.ab", prefix, language)));
}

void GameUtils::CSpriteRelease(const std::vector<std::string>& bundles) {
  for (const std::string& bundle : bundles) ResPool::Instance().Release(bundle, true);
}

std::optional<std::string> GameUtils::SafeReadAllBytes(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  // Changes the file on disk, and the added permission remains after the read. If it can't be
  // added, the read is tried all the same.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
  try {
    return base::ReadFile(path);
  } catch (const base::Error&) {
    return std::nullopt;
  }
}

}  // namespace tz
