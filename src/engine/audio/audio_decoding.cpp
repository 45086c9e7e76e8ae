#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <bit>
#include <memory>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr uint32_t kMaxFrequency = 192000;
constexpr size_t kMaxValues = 128 << 20;  // about 25 minutes of stereo

// The decoder works in memory of ours: it loses some of what it takes for itself from a damaged
// file, and this bounds what a file can make it take. A usual stereo file needs under a megabyte.
constexpr int kVorbisMemory = 16 << 20;

constexpr uint32_t kWavIntegers = 1;
constexpr uint32_t kWavFloats = 3;
constexpr uint32_t kWavExtensible = 0xfffe;

AudioSamples Silence(uint32_t channels, uint32_t frequency) {
  if (channels < 1 || channels > 2) base::Throw("{} channels, not 1 or 2", channels);
  if (frequency < 1 || frequency > kMaxFrequency) base::Throw("a frequency of {} Hz", frequency);
  return {static_cast<int>(channels), static_cast<int>(frequency)};
}

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
  if (offset + size > bytes.size()) base::Throw("the WAV file is cut short");
  uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + size]);
  return value;
}

std::string_view WavChunk(std::string_view file, std::string_view name) {
  for (uint64_t at = 12; at + 8 <= file.size();) {
    const uint64_t size = LittleEndian(file, at + 4, 4);
    if (size > file.size() - at - 8) base::Throw("the WAV file is cut short");
    if (file.substr(at, 4) == name) return file.substr(at + 8, size);
    at += 8 + size + size % 2;
  }
  base::Throw("the WAV file has no \"{}\" chunk", name);
}

int16_t ToSample(uint32_t value, uint32_t encoding, uint32_t bits) {
  if (encoding == kWavFloats) return base::ToInt<int16_t>(std::bit_cast<float>(value) * 32768.0);
  if (bits == 8) return static_cast<int16_t>((value ^ 0x80) << 8);  // these alone are unsigned
  return static_cast<int16_t>(value >> (bits - 16));
}

}  // namespace

AudioSamples AudioSamples::FromWav(std::string file) {
  if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
    base::Throw("not a WAV file");
  }
  const std::string_view format = WavChunk(file, "fmt ");
  uint32_t encoding = LittleEndian(format, 0, 2);
  if (encoding == kWavExtensible) encoding = LittleEndian(format, 24, 2);
  const uint32_t bits = LittleEndian(format, 14, 2);
  const bool integers = encoding == kWavIntegers && bits % 8 == 0 && bits >= 8 && bits <= 32;
  if (!integers && !(encoding == kWavFloats && bits == 32)) {
    base::Throw("WAV encoding {} with {} bits is not supported", encoding, bits);
  }

  AudioSamples samples = Silence(LittleEndian(format, 2, 2), LittleEndian(format, 4, 4));
  const std::string_view data = WavChunk(file, "data");
  const size_t size = bits / 8;
  const auto channels = static_cast<size_t>(samples.channels);
  samples.values.resize(data.size() / size / channels * channels);
  for (size_t i = 0; i < samples.values.size(); ++i) {
    samples.values[i] = ToSample(LittleEndian(data, i * size, size), encoding, bits);
  }
  return samples;
}

AudioSamples AudioSamples::FromOgg(std::string file) {
  int error = 0;
  const auto memory = std::make_unique_for_overwrite<char[]>(kVorbisMemory);
  const stb_vorbis_alloc allocation{memory.get(), kVorbisMemory};
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream(
      stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                             base::ToInt(static_cast<double>(file.size())), &error, &allocation),
      &stb_vorbis_close);
  if (!stream && error == VORBIS_outofmem) {
    base::Throw("the Ogg Vorbis file needs more than {} bytes to decode", kVorbisMemory);
  }
  if (!stream) base::Throw("not an Ogg Vorbis file (error {})", error);

  const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
  AudioSamples samples = Silence(static_cast<uint32_t>(info.channels), info.sample_rate);
  int16_t block[8192];
  while (const int frames = stb_vorbis_get_samples_short_interleaved(
             stream.get(), samples.channels, block, static_cast<int>(std::size(block)))) {
    samples.values.insert(samples.values.end(), block, block + frames * samples.channels);
    if (samples.values.size() > kMaxValues) base::Throw("the sound is too long");
  }
  samples.values.shrink_to_fit();
  return samples;
}

}  // namespace engine
