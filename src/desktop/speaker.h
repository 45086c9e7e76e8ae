#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_source.h"
#include "engine/frame_hook.h"

namespace desktop {

// Plays what the engine's audio sources are playing, through OpenAL.
class Speaker {
 public:
  Speaker();  // throws when there is no sound device
  ~Speaker();

 private:
  struct Output;

  struct Voice {
    unsigned source = 0;  // OpenAL's name; 0 when it had none left
    uint32_t start_count = 0;
    bool playing = false;
    bool wanted = false;
  };

  void Update();
  void Follow(const engine::AudioSource& source, Voice& voice);
  unsigned BufferOf(const std::shared_ptr<const engine::AudioSamples>& samples);
  void DropUnwanted();

  std::unique_ptr<Output> output_;
  std::unordered_map<engine::Handle<engine::AudioSource>, Voice> voices_;
  std::map<std::weak_ptr<const engine::AudioSamples>, unsigned, std::owner_less<>> buffers_;
  engine::FrameHook hook_{engine::FramePhase::kAudio, [this] { Update(); }};
};

}  // namespace desktop
