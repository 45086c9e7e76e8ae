/*
 * Checks the playing, pausing, stopping and pooling of sounds, from C++ and from Lua. The fixture
 * stores two clips and a music volume, starts the loader, and hooks the manager's Render into the
 * frame, so that running frames also advances the audio. A sound is tracked under its name while
 * it loads and under its key once it plays. Item counts then show whether a stopped sound's object
 * was reused or replaced.
 */
#include <gmock/gmock.h>

#include "assets/loading/asset_loader.h"
#include "assets/scene/layer_manager.h"
#include "assets/sound/audio_manager.h"
#include "assets/sound/game_audio_pool.h"
#include "engine/device/player_prefs.h"
#include "engine/frame_hook.h"
#include "support/assets/assets_test.h"

namespace tz {
namespace {

using engine::AudioSource;
using engine::PlayerPrefs;

class SoundTest : public test::AssetsTest {
 protected:
  // The stored music volume differs from 1, the value the sound volume gets without being stored,
  // so a test can see that start-up keeps it.
  SoundTest() {
    content.Asset("Audio/Sound/click.wav", test::Wav(0.2f)).Asset("Audio/bgm.wav", test::Wav(1));
    PlayerPrefs::SetFloat("music_volume", 0.25f);
    StartLoader();
    RunLua("audio = AudioManager.Instance");
  }

  static size_t ItemCount() { return AllObjects(GameAudioItem::StaticType()).size(); }

  AudioManager& audio = AudioManager::Instance();
  // Declared after audio because its callback uses that reference. It calls Render in the tween
  // phase of a frame.
  engine::FrameHook render{engine::FramePhase::kTweens, [this] { audio.Render(0, 0); }};
};

TEST_F(SoundTest, AButtonSoundPlaysOnceAndItsItemIsReused) {
  EXPECT_EQ(PlayerPrefs::GetFloat("music_volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("sound_volume"), 1);

  GameUIAgent::PlaySound("click");
  FinishLoading();
  const auto item = audio.GetAudioItem("Sound/click");
  EXPECT_TRUE(item->IsPlaying());
  EXPECT_NEAR(item->GetSoundLength(), 0.2, 0.001);
  // Runs just past the 0.2 s clip, so the item has ended, left the active sounds and been switched
  // off.
  RunSeconds(0.25f);
  EXPECT_FALSE(audio.GetAudioItem("Sound/click") || item->game_object().active_self());

  AssetLoader::GC();  // the item has its own clip
  RunFrames();
  // No loading is finished before the check, so the sound must start at once on the item that was
  // parked.
  GameUIAgent::PlaySound("click");
  EXPECT_TRUE(item->IsPlaying());

  // The first item is still sounding, yet with this preference at 1 the request adds no second
  // item.
  PlayerPrefs::SetInt("sound_effect", 1);
  GameUIAgent::PlaySound("click");
  FinishLoading();
  EXPECT_EQ(ItemCount(), 1u);
}

// The empty name is refused at once, and so never stops being pending.
TEST_F(SoundTest, ASoundIsPendingUntilItArrivesOrFails) {
  // The same name is requested twice under one key, next to a missing sound and the empty name.
  // Before loading ends they are found by name, not by key.
  RunLua(R"(
    for _, name in ipairs{"bgm", "bgm", "none", ""} do audio:PlaySound(name, "key", AudioType.sound) end
    assert(audio:IsActiving("bgm") and audio:IsActiving("none") and audio:IsActiving("")))");
  FinishLoading();
  // Both requests for bgm sound, although they share a key.
  EXPECT_EQ(AudioSource::Sounding().size(), 2u);
  EXPECT_TRUE(audio.IsActiving("key") && audio.IsActiving(""));
  EXPECT_FALSE(audio.IsActiving("bgm") || audio.IsActiving("none"));
  ExpectLogged("audio/none.ab", 2);
}

TEST_F(SoundTest, ScriptsControlMusicByItsKey) {
  // The clip lasts 1 s, so still playing after 3 s proves the loop. Stopping types 1 and 3 must
  // leave the music, which type 2 stops further down.
  RunLua("audio:PlaySound('bgm', 'theme', AudioType.music, true, 0.5, 1)");
  RunSeconds(3);
  RunLua(
      "audio:StopAllAudio(1) audio:StopAllAudio(3) audio:SetVolume('theme', 0.75) "
      "audio:SetPitch('theme', 2)");
  const auto item = audio.GetAudioItem("theme");
  EXPECT_EQ(item->sound_source()->volume(), 0.75f);
  EXPECT_EQ(item->sound_source()->pitch(), 2);
  SetGlobal("source", item->sound_source());
  RunLua("assert(source.isPlaying and source.loop and source.clip.length == 1)");

  RunLua("audio:PauseSound('theme')");
  RunSeconds(3);
  // A paused item counts as inactive but must not be free, or another sound could take it before
  // Resume.
  EXPECT_FALSE(audio.IsActiving("theme") || item->free_in_pool());
  item->Resume();
  EXPECT_TRUE(audio.IsActiving("theme"));

  RunLua("audio:StopAllAudio(2)");
  EXPECT_TRUE(item->free_in_pool() && AudioSource::Sounding().empty());
}

TEST_F(SoundTest, AnItemReusedAsAnotherTypeLeavesTheListThatHoldsIt) {
  // One item serves as sound, music and sound again. If it stayed in the music list after the
  // second change, stopping the music would silence it.
  audio.PlaySound("bgm", "", AudioType::sound);
  FinishLoading();
  audio.StopSound("bgm");
  audio.PlaySound("bgm", "", AudioType::music);
  audio.StopSound("bgm");
  audio.PlaySound("bgm", "", AudioType::sound);
  audio.StopAllAudio(AudioType::music);
  EXPECT_TRUE(audio.IsActiving("bgm"));
  EXPECT_EQ(ItemCount(), 1u);
}

TEST_F(SoundTest, ItemsGoWithTheirClipsAndMayGoUnasked) {
  // Seeding prepares items without making them sound, as the empty Sounding list shows.
  bool seeded = false;
  GameAudioPool::Instance().SeedBatchModel({"bgm", "Sound/click"},
                                           [&](bool done) { seeded = done; });
  FinishLoading();
  EXPECT_TRUE(seeded && AudioSource::Sounding().empty());

  audio.PlaySound("bgm", "", AudioType::music, true);
  // Destroys the playing item behind the manager's back. The next request for the same name must
  // make a new item instead of using the dead one.
  engine::DestroyImmediate(LayerManager::Instance().AudioRoot());
  RunFrames();
  audio.PlaySound("bgm", "", AudioType::music, true);
  EXPECT_TRUE(audio.IsActiving("bgm"));

  audio.DestroyAllAudio();
  RunFrames();
  EXPECT_EQ(ItemCount(), 0u);
  EXPECT_EQ(AllObjects(engine::AudioClip::StaticType()).size(), 2u);  // the bundles' own
}

}  // namespace
}  // namespace tz
