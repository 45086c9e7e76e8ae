/*
 * Makes clips from ".wav" and ".ogg" files, which differ only in their decoder, and lets copies
 * share one set of samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_kind.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

Object& MakeClip(AudioSamples samples) { return New<AudioClip>(std::move(samples)); }

const AssetKind kWav(".wav", &AudioSamples::FromWav, &MakeClip);
const AssetKind kOgg(".ogg", &AudioSamples::FromOgg, &MakeClip);

}  // namespace

ENGINE_TYPE(AudioClip, "Engine.AudioClip") {}

float AudioClip::length() const {
  // The values of all channels are counted: 88200 of them, in stereo at 44100 Hz, last one second.
  return static_cast<float>(samples_->values.size()) /
         static_cast<float>(samples_->channels * samples_->frequency);
}

void AudioClip::CopyStateFrom(const Object& original) {
  samples_ = static_cast<const AudioClip&>(original).samples_;
}

}  // namespace engine
