/*
 * Translates the game's Simplified Chinese texts into the stored language. Init releases the old
 * language, makes sure that the preferences hold an index and, unless it is 0, passes the bundle's
 * text from LoadOutsideInfo to InitLanguageDic, which fills the two maps that GetWord searches.
 * Filing and lookup must shape a source text alike, so a change to LongKey or to the dropping of
 * line breaks has to suit both.
 */
#include "core/config/language_utils.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "base/utf.h"
#include "core/config/resource_path.h"
#include "engine/application.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"

namespace tz {
namespace {

using engine::PlayerPrefs;

constexpr char kIndexPreference[] = "hok_languageidx";
constexpr char kNamePreference[] = "hok_languagedes";
constexpr size_t kMaxKeyLength = 100;  // UTF-16 units
constexpr std::string_view kLineBreakMark = "\\n";

struct Language {
  int index;
  const char* name;
};

constexpr Language kSource{0, "Jianti"};
constexpr Language kTraditional{1, "Fanti"};
constexpr Language kEnglish{2, "English"};

Language DeviceLanguage() {
  switch (engine::Device::Get().language) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
      return kSource;
    case engine::SystemLanguage::ChineseTraditional:
      return kTraditional;
    default:
      return kEnglish;
  }
}

// What a long text is filed under; nothing for one that is its own key.
std::optional<std::u16string> LongKey(std::string_view text) {
  const size_t length = base::Utf16Length(text);
  if (length <= kMaxKeyLength) return std::nullopt;
  // A text of 250 units is filed under its first 100 units followed by "250". Long texts that
  // agree in both start and length share a key, and the first one filed is kept. A text of exactly
  // 100 units is still its own key.
  return base::ToUtf16(text).substr(0, kMaxKeyLength) + base::ToUtf16(std::to_string(length));
}

}  // namespace

void LanguageUtils::Init() {
  Destroy();
  SetAppLanguageInit();
  // Index 0 needs no dictionary, since GetWord then returns the key before it looks at the maps.
  if (const int index = GetLanguageIdx(); index != kSource.index) {
    InitLanguageDic(LoadOutsideInfo(fmt::format("Language/Word/language_{}.ab", index)));
  }
}

void LanguageUtils::Destroy() {
  if (bundle_) bundle_->Unload(true);
  bundle_.reset();
  words_.clear();
  long_texts_.clear();
  on_release_(AtlasList(sprite_list_));  // a copy: the callback may change the list
  sprite_list_.clear();
}

void LanguageUtils::SetAppLanguageInit() {
  // A stored choice wins, so a later change of the device's language has no effect.
  if (PlayerPrefs::HasKey(kIndexPreference)) return;
  const Language language = DeviceLanguage();
  PlayerPrefs::SetInt(kIndexPreference, language.index);
  PlayerPrefs::SetString(kNamePreference, language.name);
}

int LanguageUtils::GetLanguageIdx() const { return PlayerPrefs::GetInt(kIndexPreference); }

std::string LanguageUtils::GetLanguageDes() const {
  return PlayerPrefs::GetString(kNamePreference, kEnglish.name);
}

std::string LanguageUtils::GetWord(std::string_view key) const {
  if (GetLanguageIdx() == kSource.index) return std::string(key);
  // Dictionary sources are filed without line breaks, so the key must lose its own to match. The
  // untouched key is what comes back when nothing is found.
  const std::string source = base::ReplaceAll(key, "\n", "");
  if (const auto word = words_.find(source); word != words_.end()) return word->second;
  if (const std::optional<std::u16string> long_key = LongKey(source)) {
    if (const auto text = long_texts_.find(*long_key); text != long_texts_.end()) {
      return text->second;
    }
  }
  return std::string(key);
}

void LanguageUtils::AddSpriteAtlas(const std::string& path) {
  if (std::ranges::find(sprite_list_, path) == sprite_list_.end()) sprite_list_.push_back(path);
}

std::string LanguageUtils::LoadOutsideInfo(std::string_view abname) {
  // A game need not have dictionaries, so only a damaged one is worth the engine's error.
  const std::string path = GetLoaclResUrl(abname);
  if (access(engine::Application::ResolvePath(path).c_str(), F_OK) != 0) return {};
  const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) return {};

  // Kept even when it turns out to hold no text, so that Destroy can unload it.
  bundle_ = bundle;
  const std::vector<engine::Handle<engine::Object>> assets = bundle->LoadAllAssets();
  const auto text = assets.empty() ? nullptr : assets.front().As<engine::TextAsset>();
  return text ? text->text() : "";
}

void LanguageUtils::InitLanguageDic(std::string_view text) {
  words_.clear();
  for (const std::string_view line : base::Split(text, "\n")) {
    const size_t divider = line.find("&&");
    if (divider == line.npos) continue;
    // A real line feed ends an entry, so the file writes a break inside a text as a backslash and
    // an n. The source loses the mark, and the translation gets a real line feed for it. A line
    // without "&&" is skipped, and of equal sources the first one counts.
    std::string source = base::ReplaceAll(line.substr(0, divider), kLineBreakMark, "");
    std::string translation = base::ReplaceAll(line.substr(divider + 2), kLineBreakMark, "\n");
    if (std::optional<std::u16string> long_key = LongKey(source)) {
      long_texts_.try_emplace(std::move(*long_key), std::move(translation));
    } else {
      words_.try_emplace(std::move(source), std::move(translation));
    }
  }
}

std::string LanguageUtils::GetLoaclResUrl(std::string_view res_name) const {
  return LocateResource(DefaultResourceRoot(), res_name);
}

}  // namespace tz
