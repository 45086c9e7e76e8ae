#pragma once

#include <string>

#include "base/callback.h"
#include "base/enum_names.h"
#include "engine/audio/audio_source.h"

namespace tz {

enum class AudioType { none, sound, music };
ENUM_NAMES(AudioType, none, sound, music);

// One pooled playback of a sound, on an object of its own under the audio root.
class GameAudioItem final : public engine::Component {
  ENGINE_OBJECT(GameAudioItem, engine::Component)

 public:
  GameAudioItem() = default;

  const engine::Handle<engine::AudioSource>& sound_source() const { return source_; }
  const std::string& sound_url() const { return sound_url_; }  // its pool's key
  AudioType audio_type() const { return type_; }               // what it was made for
  bool free_in_pool() const { return free_in_pool_; }

  // What AudioManager finds it by.
  const std::string& sound_name() const { return sound_name_; }
  void set_sound_name(std::string name) { sound_name_ = std::move(name); }

  void PlaySound(float volume, bool loop, float pitch);  // from the start
  void StopSound();
  void Pause();
  void Resume();
  void SetVolume(float volume);
  void SetPitch(float pitch);

  bool IsPlaying() const { return source_ && source_->is_playing(); }
  bool IsPause() const { return paused_; }
  float GetSoundLength() const;

  void Free();  // for the pool to reuse
  void Destroy();

 protected:
  void OnDestroy() override { engine::Destroy(own_clip_); }

 private:
  friend class GameAudioPool;

  engine::Handle<engine::AudioSource> source_;
  engine::Handle<engine::AudioClip> own_clip_;  // a copy, which outlasts the bundle
  std::string sound_url_;
  std::string sound_name_;
  AudioType type_ = AudioType::none;
  bool free_in_pool_ = false;
  bool paused_ = false;
};

}  // namespace tz
