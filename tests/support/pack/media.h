#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Generated files of the binary asset kinds.
namespace test {

// Colours are 0xRRGGBBAA; y counts from the top row, as in the file.
std::string Png(int width, int height, uint32_t color = 0xffffffff);
std::string Png(int width, int height, const std::function<uint32_t(int x, int y)>& color_at);

// A PNG of one pixel whose header, checksum and all, says it is `width` by `height`.
std::string PngClaiming(uint32_t width, uint32_t height);

// A 16-bit tone of 440 Hz.
std::string Wav(float seconds, int channels = 1, int frequency = 8000);

}  // namespace test
