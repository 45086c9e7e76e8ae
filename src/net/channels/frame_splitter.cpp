/*
 * Puts a length before each outgoing body and cuts a received stream back into bodies within one
 * fixed buffer. The reader writes into Room(), reports the count with Commit(), then calls
 * NextBody() until it gives nothing. The views point into the buffer, and the next Room() may move
 * the bytes under them.
 */
#include "net/channels/frame_splitter.h"

#include <cstdint>
#include <cstring>

#include "base/error.h"

namespace tz {
namespace {

constexpr size_t kLengthSize = 2;
constexpr size_t kMaxBodySize = 65535;

}  // namespace

std::string MakeFrame(std::string_view body) {
  if (body.size() > kMaxBodySize) {
    base::Throw("a TCP message holds at most {} bytes, and this one has {}", kMaxBodySize,
                body.size());
  }
  // For 300 bytes the high byte is 1 and the low byte 44, so the frame starts with 01 2C.
  std::string frame{static_cast<char>(body.size() >> 8), static_cast<char>(body.size())};
  frame.append(body);
  return frame;
}

// Holds the largest frame whole, so an incomplete one moved to the front still leaves space for
// its rest.
FrameSplitter::FrameSplitter() : buffer_(kLengthSize + kMaxBodySize) {}

std::span<char> FrameSplitter::Room() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  return std::span(buffer_).subspan(end_);
}

std::optional<std::string_view> FrameSplitter::NextBody() {
  while (end_ - begin_ >= kLengthSize) {
    const char* const frame = buffer_.data() + begin_;
    const size_t size = static_cast<uint8_t>(frame[0]) * 256u + static_cast<uint8_t>(frame[1]);
    if (end_ - begin_ < kLengthSize + size) break;
    begin_ += kLengthSize + size;
    if (size > 0) return std::string_view(frame + kLengthSize, size);
  }
  return std::nullopt;
}

}  // namespace tz
