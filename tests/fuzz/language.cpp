// The language dictionary, a bundle of the hot-update cache whose first text has lines of
// "source&&translation". It is loaded as the launcher loads it, and asked for every source.

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "core/config/language_utils.h"
#include "engine/assets/bundle_archive.h"
#include "engine/device/player_prefs.h"
#include "support/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  const fuzz::FuzzApp app;
  auto& language = tz::LanguageUtils::Instance();
  const std::string file = language.GetLoaclResUrl("Language/Word/language_2.ab");
  const std::filesystem::path path = engine::Application::ResolvePath(file);
  std::filesystem::create_directories(path.parent_path());
  base::WriteFile(
      path, engine::WriteBundleArchive({{"Language/Word/language_2.txt", std::string(text)}}));
  engine::PlayerPrefs::SetInt("hok_languageidx", 2);
  language.Init();

  for (const std::string_view line : base::Split(text, "\n")) {
    const std::string_view source = line.substr(0, line.find("&&"));
    language.GetWord(source);
  }
  language.GetWord(text);
  language.Destroy();
  return 0;
}
