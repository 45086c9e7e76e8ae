/*
 * Starts playbacks on pooled items and tracks them in sounds_ and music_ until they end or are
 * stopped. PlaySound counts a request in pending_ and asks GameAudioPool for an item, and the
 * callback ends that count and puts the item into one of the lists. Render polls both lists and
 * frees what has finished, so items return to the pool without their users' help. The operations
 * by name search the same lists through GetAudioItem.
 */
#include "assets/sound/audio_manager.h"

#include "assets/sound/game_audio_pool.h"
#include "engine/device/player_prefs.h"
#include "ui/core/game_ui_agent.h"

namespace tz {
namespace {

using engine::PlayerPrefs;
using Item = engine::Handle<GameAudioItem>;

void StopAndFree(const Item& item) {
  if (!item) return;
  item->StopSound();
  item->Free();
}

void StopAll(std::vector<Item>& items) {
  // Emptying the list before the loop keeps the iteration valid if a callback, run as an item is
  // deactivated, starts another sound.
  for (const Item& item : std::exchange(items, {})) StopAndFree(item);
}

void FreeEnded(std::vector<Item>& items) {
  for (size_t i = items.size(); i-- > 0;) {
    if (i >= items.size()) continue;  // deactivating an item can run a callback
    const Item item = items[i];
    // IsPause is tested too, as a paused item would otherwise be taken for an ended one.
    if (item && (item->IsPause() || item->IsPlaying())) continue;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    StopAndFree(item);
  }
}

}  // namespace

void AudioManager::Render(float /*cur_timer*/, float /*tick*/) {
  if (!initialised_) InitAudio();
  FreeEnded(sounds_);
  FreeEnded(music_);
}

void AudioManager::InitAudio() {
  initialised_ = true;
  GameUIAgent::SetPlaySoundFun([](const std::string& key) { Instance().PlayButtionSound(key); });
  for (const char* const key : {"music_volume", "sound_volume"}) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, 1);
  }
  // For sound_effect zero means on: PlayButtionSound returns for any other value.
  for (const char* const key : {"music_effect", "sound_effect"}) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
  }
}

void AudioManager::PlayButtionSound(const std::string& sound_name) {
  if (sound_name.empty() || PlayerPrefs::GetInt("sound_effect") != 0) return;
  PlaySound("Sound/" + sound_name, "", AudioType::sound);
}

void AudioManager::PlaySound(const std::string& sound_name, const std::string& key, AudioType type,
                             bool is_loop, float volume, float pitch) {
  // Counted before GetModel, because a free item makes the callback run inside that call, and
  // EndPending must find the count.
  ++pending_[sound_name];
  const auto play = [=](const Item& item) {
    AudioManager& manager = Instance();
    manager.EndPending(sound_name);
    if (!item) return;
    item->set_sound_name(key.empty() ? sound_name : key);
    item->PlaySound(volume, is_loop, pitch);
    (type == AudioType::music ? manager.music_ : manager.sounds_).push_back(item);
  };
  // An empty name is refused with an error line, and stays pending.
  GameAudioPool::Instance().GetModel(sound_name, type, play);
}

void AudioManager::EndPending(const std::string& sound_name) {
  // Two requests for one sound count 2, then 1, and the entry goes at 0, since IsActiving tests
  // only whether the name is present.
  if (--pending_[sound_name] <= 0) pending_.erase(sound_name);
}

Item AudioManager::GetAudioItem(std::string_view name) const {
  for (const Items* const items : {&sounds_, &music_}) {
    for (const Item& item : *items) {
      if (item && item->sound_name() == name) return item;
    }
  }
  return nullptr;
}

bool AudioManager::IsActiving(std::string_view name) const {
  const Item item = GetAudioItem(name);
  // An existing item decides alone, so one that is not playing answers false even while another
  // request for the name loads.
  return item ? item->IsPlaying() : pending_.contains(name);
}

void AudioManager::StopSound(std::string_view name) {
  const Item item = GetAudioItem(name);
  // An item made for a sound may have been reused for music, and the other way round.
  std::erase(sounds_, item);
  std::erase(music_, item);
  StopAndFree(item);
}

void AudioManager::PauseSound(std::string_view name) {
  if (const Item item = GetAudioItem(name)) item->Pause();
}

void AudioManager::SetVolume(std::string_view name, float volume) {
  if (const Item item = GetAudioItem(name)) item->SetVolume(volume);
}

void AudioManager::SetPitch(std::string_view name, float pitch) {
  if (const Item item = GetAudioItem(name)) item->SetPitch(pitch);
}

void AudioManager::StopAllAudio(AudioType type) {
  if (type == AudioType::none || type == AudioType::sound) StopAll(sounds_);
  if (type == AudioType::none || type == AudioType::music) StopAll(music_);
}

void AudioManager::DestroyAllAudio() {
  // Stopping first empties both lists, so neither keeps handles to the objects the pool then
  // destroys.
  StopAllAudio(AudioType::none);
  GameAudioPool::Instance().DestroyAll();
}

}  // namespace tz
