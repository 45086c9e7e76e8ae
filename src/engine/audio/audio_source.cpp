/*
 * Moves each source between stopped, playing and paused, and advances those that play by the
 * frame's unscaled time. A source stands in Playback's list exactly while it is not stopped: Play
 * enters it on leaving that state, and Stop takes it out. Playback's frame hook calls Advance on
 * each source in the list, and that may end in Stop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "base/process_state.h"
#include "engine/device/time.h"
#include "engine/frame_hook.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

// NaN gives 0.
float UpTo(float most, float value) { return value > 0 ? std::min(value, most) : 0; }

}  // namespace

// Advances at the frame's start, so that a whole frame sees one state.
struct AudioSource::Playback {
  using State = base::ProcessState<Playback>;

  void Advance() {
    // Backwards: a source that ends leaves the list.
    for (size_t i = sounding.size(); i-- > 0;) sounding[i]->Advance(Time::unscaled_delta_time());
  }

  std::vector<AudioSource*> sounding;
  FrameHook hook{FramePhase::kOperations, [this] { Advance(); }};
};

ENGINE_TYPE(AudioSource, "Engine.AudioSource") {
  type.Field<&AudioSource::clip_, &AudioSource::set_clip>("clip");
  type.Field<&AudioSource::volume_, &AudioSource::set_volume>("volume");
  type.Field<&AudioSource::pitch_, &AudioSource::set_pitch>("pitch");
  type.Field<&AudioSource::loop_>("loop");
  type.Field<&AudioSource::play_on_awake_>("playOnAwake");
}

ENGINE_TYPE(AudioListener, "Engine.AudioListener") {}

const std::vector<AudioSource*>& AudioSource::Sounding() { return Playback::State::Get().sounding; }

void AudioSource::set_clip(Handle<AudioClip> clip) {
  // Setting the same clip again does not interrupt it.
  if (clip != clip_) Stop();
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) { volume_ = UpTo(1, volume); }
void AudioSource::set_pitch(float pitch) { pitch_ = UpTo(kMaxPitch, pitch); }

// Brings values that were loaded into the members within their range: a volume of 3 becomes 1.
void AudioSource::OnFieldsLoaded() {
  set_volume(volume_);
  set_pitch(pitch_);
}

void AudioSource::OnEnable() {
  if (play_on_awake_) Play();
}

void AudioSource::Play() {
  if (!clip_ || !active_and_enabled()) return;
  if (state_ == State::kStopped) Playback::State::Get().sounding.push_back(this);
  // A paused source keeps its position and its count. One that was already playing goes on below
  // and starts over, without a second place in the list.
  if (std::exchange(state_, State::kPlaying) == State::kPaused) return;
  position_ = 0;
  ++start_count_;
}

void AudioSource::Pause() {
  if (is_playing()) state_ = State::kPaused;
}

void AudioSource::Stop() {
  if (std::exchange(state_, State::kStopped) == State::kStopped) return;
  position_ = 0;
  // IfCreated, as there is no list to leave when the state does not exist.
  if (Playback* const playback = Playback::State::IfCreated()) std::erase(playback->sounding, this);
}

void AudioSource::Advance(double seconds) {
  if (!clip_) return Stop();
  if (!is_playing()) return;
  position_ += seconds * pitch_;
  const double length = clip_->length();
  if (position_ < length) return;
  // A clip of length 0 stops even when it loops, as the fmod below would give NaN.
  if (!loop_ || length == 0) return Stop();
  // Keeps what ran past the end: at 2.1 in a clip of 2 seconds, it goes on from 0.1.
  position_ = std::fmod(position_, length);
}

}  // namespace engine
