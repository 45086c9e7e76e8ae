#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/sound/game_audio_item.h"
#include "base/text.h"
#include "core/single.h"

namespace tz {

// Plays sounds and music for the scripts and the buttons. A playback goes by its key, or by its
// sound's name when it has none; an operation on a name that nothing goes by does nothing.
class AudioManager : public Single<AudioManager> {
 public:
  // Each frame: frees the items that have ended. The first call also runs InitAudio.
  void Render(float cur_timer, float tick);

  // Becomes the widgets' sound hook, and stores the defaults of the sound preferences.
  void InitAudio();

  void PlayButtionSound(const std::string& sound_name);  // unless sound effects are off
  void PlaySound(const std::string& sound_name, const std::string& key, AudioType type,
                 bool is_loop = false, float volume = 1, float pitch = 1);

  engine::Handle<GameAudioItem> GetAudioItem(std::string_view name) const;  // sounds before music
  bool IsActiving(std::string_view name) const;  // playing, or still being loaded

  void StopSound(std::string_view name);
  void PauseSound(std::string_view name);
  void SetVolume(std::string_view name, float volume);
  void SetPitch(std::string_view name, float pitch);

  void StopAllAudio(AudioType type);  // none means both
  void DestroyAllAudio();

 private:
  using Items = std::vector<engine::Handle<GameAudioItem>>;

  void EndPending(const std::string& sound_name);

  bool initialised_ = false;
  Items sounds_;
  Items music_;
  base::TextMap<int> pending_;  // requests without an item yet, by the sound's name
};

}  // namespace tz
