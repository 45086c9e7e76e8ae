/*
 * Follows LanguageUtils from choosing a language, through finding and parsing its dictionary, to
 * looking up words. Content() puts dictionaries into the package, Init() picks the language and
 * loads what belongs to it, and GetWord() gives back its key when there is no entry. Init() may be
 * called again, which the tests use to change languages and files.
 */
#include <gmock/gmock.h>

#include "core/config/language_utils.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace tz {
namespace {

using engine::SystemLanguage;
using testing::ElementsAre;
using testing::IsEmpty;

using LanguageTest = test::EngineTest;

LanguageUtils& Language() { return LanguageUtils::Instance(); }

std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

TEST_F(LanguageTest, TheFirstRunTakesTheDevicesLanguageAndLaterOnesKeepIt) {
  // For simplified Chinese the key is already the word, so the entry marked unused must not
  // appear.
  test::Content()
      .Asset("Language/Word/language_0.txt", "开始&&unused")
      .Asset("Language/Word/language_1.txt", "开始&&開始")
      .Asset("Language/Word/language_2.txt", "开始&&Start")
      .Install();
  const struct {
    SystemLanguage device;
    const char* name;
    const char* word;
  } cases[] = {{SystemLanguage::Chinese, "Jianti", "开始"},
               {SystemLanguage::ChineseSimplified, "Jianti", "开始"},
               {SystemLanguage::Unknown, "English", "Start"},
               {SystemLanguage::ChineseTraditional, "Fanti", "開始"}};
  for (const auto& [device, name, word] : cases) {
    engine::PlayerPrefs::DeleteAll();
    engine::Device::Get().language = device;
    Language().Init();
    EXPECT_EQ(Language().GetLanguageDes(), name);
    EXPECT_EQ(Language().GetWord("开始"), word);
  }
  // After four Init() calls a single text asset is left, so earlier dictionaries do not pile up.
  EXPECT_EQ(engine::AllObjects(engine::TextAsset::StaticType()).size(), 1);

  Restart();
  Language().Init();
  EXPECT_EQ(Language().GetWord("开始"), "開始");
}

TEST_F(LanguageTest, AnUpdatedDictionaryWinsAndAMissingOneTranslatesNothing) {
  Language().Init();
  EXPECT_EQ(Language().GetWord("开始"), "开始");

  const std::string bundle = "language/word/language_2.ab";
  test::Content().Asset("Language/Word/language_2.txt", "开始&&Go").Install();
  // Keeps a copy of the bundle that says Go before the next Install() replaces it, so that package
  // and cache hold different words.
  const std::string updated = dir().Read("package/assets/" + bundle);
  test::Content().Asset("Language/Word/language_2.txt", "开始&&Start").Install();
  dir().Write("data/res/" + bundle, updated);
  Language().Init();
  EXPECT_EQ(Language().GetWord("开始"), "Go");
  // The path leads back to the very file just used, yet it is refused.
  EXPECT_EQ(Language().LoadOutsideInfo("../res/" + bundle), "");
}

TEST_F(LanguageTest, ReadsTheDictionarysLines) {
  // Keys over 100 units are matched by their first 100 and their length, after line breaks are
  // dropped. So y in place of x still finds 101, while three more units match nothing. In UTF-8
  // bytes this text is 298 long, so counting bytes would give other results.
  const std::string start = Repeated("字", 98) + "😀";  // 100 UTF-16 units
  Language().Init();
  Language().InitLanguageDic(
      "no entry\none\\ntwo&&1\\n2\r\nand&&a&&b\ntwice&&first\ntwice&&second\n" + start +
      "&&whole\n" + start + "x&&101\n" + start + "xx&&102");
  const std::pair<std::string, std::string> cases[] = {
      {"no entry", "no entry"}, {"un\nknown", "un\nknown"}, {"o\nnetwo", "1\n2\r"},
      {"and", "a&&b"},          {"twice", "first"},         {start, "whole"},
      {start + "y", "101"},     {start + "y\ny", "102"},    {start + "yyy", start + "yyy"},
  };
  for (const auto& [key, word] : cases) EXPECT_EQ(Language().GetWord(key), word);
}

TEST_F(LanguageTest, EachReleaseHandsOverTheAtlasesRecordedSinceTheLast) {
  std::vector<LanguageUtils::AtlasList> released;
  Language().SetSpriteReleaseCallBack([&](const auto& list) { released.push_back(list); });
  for (const char* path : {"b", "a", "b"}) Language().AddSpriteAtlas(path);
  Language().Init();
  Language().Destroy();
  // The b stays at the place of its first adding. Init() hands over the list, and Destroy() then
  // finds nothing new.
  EXPECT_THAT(released, ElementsAre(ElementsAre("b", "a"), IsEmpty()));
}

}  // namespace
}  // namespace tz
