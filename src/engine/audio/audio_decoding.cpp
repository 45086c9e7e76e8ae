/*
 * Decodes WAV and Ogg Vorbis files into 16-bit samples, with the channels of a frame side by side.
 * Both decoders pass the channel count and the frequency to Silence, which throws for what is out
 * of range and otherwise gives an empty result to fill. FromWav finds its chunks by name and
 * converts one value at a time, while FromOgg lets the library pull bytes from memory and appends
 * block after block. The calls share nothing but constants.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr uint32_t kMaxFrequency = 192000;
// That is 134217728 values, or 256 MiB. Only FromOgg needs the limit, as a small file can unpack
// to a long sound; a WAV file gives no more values than it has bytes.
constexpr size_t kMaxValues = 128 << 20;  // about 25 minutes of stereo

constexpr uint32_t kWavIntegers = 1;
constexpr uint32_t kWavFloats = 3;
constexpr uint32_t kWavExtensible = 0xfffe;

AudioSamples Silence(uint32_t channels, uint32_t frequency) {
  if (channels < 1 || channels > 2) base::Throw("{} channels, not 1 or 2", channels);
  if (frequency < 1 || frequency > kMaxFrequency) base::Throw("a frequency of {} Hz", frequency);
  return {static_cast<int>(channels), static_cast<int>(frequency)};
}

// Takes at most four bytes, the last one first, so that the first ends up lowest: 0x44 0xAC gives
// 0xAC44, which is 44100.
uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
  if (offset + size > bytes.size()) base::Throw("the WAV file is cut short");
  uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + size]);
  return value;
}

std::string_view WavChunk(std::string_view file, std::string_view name) {
  for (uint64_t at = 12; at + 8 <= file.size();) {
    const uint64_t size = LittleEndian(file, at + 4, 4);
    // The loop's condition keeps this subtraction from falling below zero.
    if (size > file.size() - at - 8) base::Throw("the WAV file is cut short");
    if (file.substr(at, 4) == name) return file.substr(at + 8, size);
    // A chunk of odd size is followed by a byte of padding: one of 5 bytes at 12 puts the next at
    // 12 + 8 + 5 + 1 = 26.
    at += 8 + size + size % 2;
  }
  base::Throw("the WAV file has no \"{}\" chunk", name);
}

int16_t ToSample(uint32_t value, uint32_t encoding, uint32_t bits) {
  if (encoding == kWavFloats) return base::ToInt<int16_t>(std::bit_cast<float>(value) * 32768.0);
  // Flipping the top bit moves the middle from 128 to 0: 0x80 gives 0, 0xff gives 32512 and 0x00
  // gives -32768.
  if (bits == 8) return static_cast<int16_t>((value ^ 0x80) << 8);  // these alone are unsigned
  // Keeps the upper 16 bits, and the cast restores the sign: 0xFF0000 of 24 bits becomes 0xFF00,
  // which is -256.
  return static_cast<int16_t>(value >> (bits - 16));
}

}  // namespace

AudioSamples AudioSamples::FromWav(std::string file) {
  if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
    base::Throw("not a WAV file");
  }
  const std::string_view format = WavChunk(file, "fmt ");
  uint32_t encoding = LittleEndian(format, 0, 2);
  // The extensible form names its real encoding at the start of the sub-format field, at offset
  // 24.
  if (encoding == kWavExtensible) encoding = LittleEndian(format, 24, 2);
  const uint32_t bits = LittleEndian(format, 14, 2);
  // Also keeps `size` below between 1 and 4, for the division and for LittleEndian.
  const bool integers = encoding == kWavIntegers && bits % 8 == 0 && bits >= 8 && bits <= 32;
  if (!integers && !(encoding == kWavFloats && bits == 32)) {
    base::Throw("WAV encoding {} with {} bits is not supported", encoding, bits);
  }

  AudioSamples samples = Silence(LittleEndian(format, 2, 2), LittleEndian(format, 4, 4));
  const std::string_view data = WavChunk(file, "data");
  const size_t size = bits / 8;
  const auto channels = static_cast<size_t>(samples.channels);
  // The divisions drop a value that is cut off, and then a frame that is not whole: 11 bytes of
  // 16-bit stereo make 5 values, of which 4 are kept.
  samples.values.resize(data.size() / size / channels * channels);
  for (size_t i = 0; i < samples.values.size(); ++i) {
    samples.values[i] = ToSample(LittleEndian(data, i * size, size), encoding, bits);
  }
  return samples;
}

// The reference decoder, which trusts no length that a file states.
AudioSamples AudioSamples::FromOgg(std::string file) {
  struct Reading {
    std::string_view bytes;
    size_t position = 0;
  } reading{file};
  // Without a seek function the library reads the source once, from front to back.
  ov_callbacks callbacks{};
  callbacks.read_func = [](void* into, size_t size, size_t count, void* source) -> size_t {
    auto& from = *static_cast<Reading*>(source);
    const size_t taken = std::min(size * count, from.bytes.size() - from.position);
    std::memcpy(into, from.bytes.data() + from.position, taken);
    from.position += taken;
    return size == 0 ? 0 : taken / size;
  };

  OggVorbis_File stream;
  if (const int error = ov_open_callbacks(&reading, &stream, nullptr, 0, callbacks); error < 0) {
    base::Throw("not an Ogg Vorbis file (error {})", error);
  }
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closing(&stream, &ov_clear);
  const vorbis_info& info = *ov_info(&stream, -1);
  AudioSamples samples =
      Silence(static_cast<uint32_t>(info.channels), static_cast<uint32_t>(info.rate));
  int16_t block[8192];
  for (int section = 0;;) {
    // Asks for signed 16-bit values in the machine's own byte order, so that the block can be
    // appended as it is.
    const long bytes = ov_read(&stream, reinterpret_cast<char*>(block), sizeof block,
                               std::endian::native == std::endian::big, 2, 1, &section);
    if (bytes == 0) break;
    if (bytes == OV_HOLE) continue;  // a page was lost, and the sound goes on after it
    if (bytes < 0) base::Throw("the Ogg Vorbis file is damaged (error {})", bytes);
    // A file may chain several streams, each with a header of its own. Another channel count would
    // put the later values into the wrong channels.
    if (ov_info(&stream, section)->channels != samples.channels) {
      base::Throw("the Ogg Vorbis file changes its number of channels");
    }
    samples.values.insert(samples.values.end(), block, block + bytes / 2);
    if (samples.values.size() > kMaxValues) base::Throw("the sound is too long");
  }
  samples.values.shrink_to_fit();
  return samples;
}

}  // namespace engine
