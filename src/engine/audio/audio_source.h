#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip, the same in both ears. Its progress follows the engine's unscaled clock, with or
// without a sound device; the device only mirrors Sounding().
class AudioSource final : public Component {
  ENGINE_OBJECT(AudioSource, Component)

 public:
  static constexpr float kMaxPitch = 3;

  AudioSource() = default;

  // Those that play or are paused, oldest first. Each has a clip, unless that has just been
  // destroyed.
  static const std::vector<AudioSource*>& Sounding();

  const Handle<AudioClip>& clip() const { return clip_; }
  void set_clip(Handle<AudioClip> clip);  // another one stops the playing

  float volume() const { return volume_; }
  void set_volume(float volume);  // from 0 to 1
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);  // the speed, from 0 to kMaxPitch
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  void set_play_on_awake(bool play) { play_on_awake_ = play; }

  // Goes on when paused, and otherwise starts from the beginning. Needs a clip, and the source
  // to be active and enabled.
  void Play();
  void Pause();
  void Stop();

  bool is_playing() const { return state_ == State::kPlaying; }
  float time() const { return static_cast<float>(position_); }  // seconds into the clip
  uint32_t start_count() const { return start_count_; }         // tells a back end of a restart

  void OnFieldsLoaded() override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { kStopped, kPlaying, kPaused };
  struct Playback;

  void Advance(double seconds);

  Handle<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool play_on_awake_ = true;  // in fact whenever it is enabled
  State state_ = State::kStopped;
  double position_ = 0;
  uint32_t start_count_ = 0;
};

// Marks where the player hears from. Sounds have no place, so it changes nothing that is heard.
class AudioListener final : public Component {
  ENGINE_OBJECT(AudioListener, Component)

 public:
  AudioListener() = default;
};

}  // namespace engine
