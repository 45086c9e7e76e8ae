#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/object.h"

namespace engine {

// A decoded sound.
struct AudioSamples {
  // Both throw for a damaged file, or one of more than two channels. Any thread may call them.
  static AudioSamples FromWav(std::string file);  // integers of 8 to 32 bits, or floats
  static AudioSamples FromOgg(std::string file);  // Vorbis

  int channels = 1;
  int frequency = 44100;        // frames a second
  std::vector<int16_t> values;  // a frame is one of each channel
};

// The asset of a ".wav" or ".ogg" file. Copies share the samples, which never change.
class AudioClip final : public Object {
  ENGINE_OBJECT(AudioClip, Object)

 public:
  explicit AudioClip(AudioSamples samples = {})
      : samples_(std::make_shared<const AudioSamples>(std::move(samples))) {}

  const std::shared_ptr<const AudioSamples>& samples() const { return samples_; }
  float length() const;  // in seconds

  void CopyStateFrom(const Object& original) override;

 private:
  std::shared_ptr<const AudioSamples> samples_;
};

}  // namespace engine
