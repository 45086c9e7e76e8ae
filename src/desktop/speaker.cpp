/*
 * Mirrors the engine's sounding audio sources onto OpenAL voices in each audio phase. Update marks
 * and adjusts a voice for each source that has a clip, then drops the voices left unmarked and the
 * buffers whose samples are gone. Sources that play the same samples share one buffer.
 */
#include "desktop/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "base/error.h"

namespace desktop {

struct Speaker::Output {
  Output() : device(alcOpenDevice(nullptr)) {
    if (!device) base::Throw("there is no sound device");
    context = alcCreateContext(device, nullptr);
    if (context && alcMakeContextCurrent(context)) return;
    // A throwing constructor gets no destructor call, so the device is closed here.
    Close();
    base::Throw("the sound device cannot be used");
  }
  ~Output() { Close(); }

  void Close() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context = nullptr;
};

Speaker::Speaker() : output_(std::make_unique<Output>()) {}

Speaker::~Speaker() {
  // Update leaves the marks cleared, so this call deletes all voices and frees the buffers for
  // deletion. The context outlives both, as output_ is destroyed after this body.
  DropUnwanted();
  for (const auto& [samples, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Speaker::Update() {
  for (engine::AudioSource* const source : engine::AudioSource::Sounding()) {
    if (source->clip()) Follow(*source, voices_[source]);
  }
  DropUnwanted();
}

void Speaker::Follow(const engine::AudioSource& source, Voice& voice) {
  voice.wanted = true;
  const bool is_new = voice.source == 0;
  if (is_new) alGenSources(1, &voice.source);
  // The voice stays at 0, so the next Update asks for a name again.
  if (voice.source == 0) return;

  // A changed count means the sound was started anew, even with the same clip. OpenAL refuses a
  // new buffer on a playing source, hence the stop first.
  if (std::exchange(voice.start_count, source.start_count()) != source.start_count() || is_new) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(source.clip()->samples())));
    voice.playing = false;
  }
  alSourcef(voice.source, AL_GAIN, source.volume());
  alSourcef(voice.source, AL_PITCH, source.pitch());
  alSourcei(voice.source, AL_LOOPING, source.loop());

  const bool playing = source.is_playing() && source.pitch() > 0;
  if (std::exchange(voice.playing, playing) == playing) return;
  playing ? alSourcePlay(voice.source) : alSourcePause(voice.source);
}

unsigned Speaker::BufferOf(const std::shared_ptr<const engine::AudioSamples>& samples) {
  unsigned& buffer = buffers_[samples];
  if (buffer != 0) return buffer;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so the buffer does not keep them alive.
  alBufferData(buffer, samples->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               samples->values.data(),
               static_cast<ALsizei>(samples->values.size() * sizeof(int16_t)), samples->frequency);
  return buffer;
}

// Voices first: OpenAL keeps a buffer that one of them still holds.
void Speaker::DropUnwanted() {
  for (auto entry = voices_.begin(); entry != voices_.end();) {
    Voice& voice = entry->second;
    if (std::exchange(voice.wanted, false)) {
      ++entry;
      continue;
    }
    if (voice.source != 0) alDeleteSources(1, &voice.source);
    entry = voices_.erase(entry);
  }
  std::erase_if(buffers_, [](const auto& entry) {
    if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
    return entry.first.expired();
  });
}

}  // namespace desktop
