#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/callback.h"
#include "base/text.h"
#include "core/single.h"

namespace engine {
class AssetBundle;
}

namespace tz {

// The interface language: 0 is Simplified Chinese, in which the game's texts are written; 1
// (Traditional Chinese) and 2 (English) translate them through a dictionary bundle.
class LanguageUtils : public Single<LanguageUtils> {
 public:
  using AtlasList = std::vector<std::string>;
  using OnSpriteRelease = base::Callback<void(const AtlasList&)>;

  // Releases the current language and loads the one in the player's preferences.
  void Init();
  void Destroy();

  // On the first run, stores the device's language in the preferences.
  void SetAppLanguageInit();
  int GetLanguageIdx() const;
  std::string GetLanguageDes() const;

  // The translation, or else `key` itself. Line feeds in `key` don't count.
  std::string GetWord(std::string_view key) const;

  // The atlases of this language that are in use. The callback is told them at every release.
  void AddSpriteAtlas(const std::string& path);
  const AtlasList& LanguageSpriteList() const { return sprite_list_; }
  void SetLanguageSpriteList(AtlasList list) { sprite_list_ = std::move(list); }
  void SetSpriteReleaseCallBack(OnSpriteRelease callback) { on_release_ = std::move(callback); }

  // The steps of Init. The first gives the bundle's first text, or none when it is missing; the
  // second reads lines of "source&&translation".
  std::string LoadOutsideInfo(std::string_view abname);
  void InitLanguageDic(std::string_view text);

  // See LocateResource. A developer's override of the resource root does not count here.
  std::string GetLoaclResUrl(std::string_view res_name) const;

 private:
  base::TextMap<std::string> words_;
  std::unordered_map<std::u16string, std::string> long_texts_;  // by their start and length
  std::shared_ptr<engine::AssetBundle> bundle_;
  AtlasList sprite_list_;
  OnSpriteRelease on_release_;
};

}  // namespace tz
