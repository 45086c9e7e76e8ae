// The player's preferences file, as the next start finds it: whatever it holds, the settings read
// as their types or as their defaults, and what is set then is there at the start after.

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "engine/application.h"
#include "engine/device/player_prefs.h"
#include "support/fuzz_app.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kKeys[] = {"hok_languageidx", "hok_languagedes", "music_volume",
                                 "sound_volume",    "music_effect",    "sound_effect",
                                 "hok_GM_UI"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzApp app;
  const std::string file = engine::Application::persistent_data_path() + "/preferences.cbor";
  base::WriteFile(file, fuzz::Bytes(data, size));
  for (const char* const key : kKeys) {
    PlayerPrefs::HasKey(key);
    PlayerPrefs::GetInt(key, -1);
    PlayerPrefs::GetFloat(key, -1);
    PlayerPrefs::GetString(key, "none");
  }
  PlayerPrefs::SetFloat("music_volume", 0.5f);
  const std::string kept = PlayerPrefs::GetString("hok_languagedes", "none");

  app.Restart();
  if (PlayerPrefs::GetFloat("music_volume") != 0.5f) std::abort();
  if (PlayerPrefs::GetString("hok_languagedes", "none") != kept) std::abort();
  return 0;
}
