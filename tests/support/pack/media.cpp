/*
 * Builds PNG and WAV files in memory as strings of bytes. Pictures go through stb's PNG writer,
 * while sounds are put together field by field. PngClaiming starts from a finished picture and
 * overwrites its header chunk, leaving the data of one pixel behind it.
 */
#include "support/pack/media.h"

#include <stb/stb_image_write.h>

#include <cmath>
#include <numbers>
#include <string_view>

namespace test {
namespace {

// Negative values work too, as the samples need: -2 in two bytes is FE FF.
void AppendLittleEndian(std::string& bytes, int value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendBigEndian(std::string& bytes, uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
}

// The CRC-32 that PNG uses, worked out bit by bit from the lowest, with the polynomial in reversed
// form.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc;
}

}  // namespace

std::string Png(int width, int height, uint32_t color) {
  return Png(width, height, [color](int, int) { return color; });
}

std::string Png(int width, int height, const std::function<uint32_t(int, int)>& color_at) {
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t color = color_at(x, y);
      // High byte first gives the order red, green, blue, alpha that stb expects: 0xFF8000FF
      // becomes FF 80 00 FF.
      for (const int shift : {24, 16, 8, 0}) pixels += static_cast<char>(color >> shift);
    }
  }
  std::string png;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), static_cast<size_t>(size));
  };
  stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = Png(1, 1);
  std::string header = "IHDR";  // the first chunk, after the signature and its length
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += png.substr(24, 5);  // depth, colour type, compression, filter, interlace
  // A chunk's checksum covers its type and data but not its length, so the header string starts at
  // the type.
  AppendBigEndian(header, Crc32(header));
  // The type is at offset 12, after 8 bytes of signature and 4 of length. Old and new are both 21
  // bytes long, so the length field stays right and later chunks don't move.
  return png.replace(12, header.size(), header);
}

std::string Wav(float seconds, int channels, int frequency) {
  const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(frequency)));
  const int frame_size = 2 * channels;
  std::string wav = "RIFF";
  // This size counts all that follows it: 36 bytes of headers, then the samples. One second at the
  // defaults is 8000 frames of 2 bytes, so 16036.
  AppendLittleEndian(wav, 36 + frames * frame_size, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);
  AppendLittleEndian(wav, 1, 2);  // integer samples
  AppendLittleEndian(wav, channels, 2);
  AppendLittleEndian(wav, frequency, 4);
  AppendLittleEndian(wav, frequency * frame_size, 4);
  AppendLittleEndian(wav, frame_size, 2);
  AppendLittleEndian(wav, 16, 2);
  wav += "data";
  AppendLittleEndian(wav, frames * frame_size, 4);
  for (int frame = 0; frame < frames; ++frame) {
    // A peak of 16000 is about half of what 16 bits can hold, so no sample overflows.
    const double sample = 16000 * std::sin(2 * std::numbers::pi * 440 * frame / frequency);
    for (int channel = 0; channel < channels; ++channel) {
      AppendLittleEndian(wav, static_cast<int>(sample), 2);
    }
  }
  return wav;
}

}  // namespace test
