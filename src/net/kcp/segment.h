#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tz::kcp {

inline constexpr size_t kMtu = 1400;
inline constexpr size_t kHeaderSize = 24;
inline constexpr size_t kMaxSegmentData = kMtu - kHeaderSize;
inline constexpr uint32_t kWindow = 128;     // segments, in each direction
inline constexpr uint32_t kIntervalMs = 10;  // between flushes

// How far `a` is ahead of `b`, for times and sequence numbers, which wrap.
constexpr int32_t Ahead(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

enum class Command : uint8_t { Data = 81, Acknowledge = 82, AskWindow = 83, TellWindow = 84 };

// The unit of the wire: these fields in this order, little-endian, then the data's length in four
// bytes and the data. A datagram holds one or more.
struct Segment {
  uint32_t conversation = 0;
  Command command = Command::Data;
  uint8_t fragments_left = 0;  // of the same message, after this one
  uint16_t free_window = 0;    // segments that the sender can still receive
  uint32_t timestamp = 0;      // an acknowledgement echoes that of the data
  uint32_t sequence = 0;
  uint32_t next_expected = 0;  // acknowledges everything before it
  std::string_view data;
};

void AppendSegment(std::string& datagram, const Segment& segment);

// Takes the first segment off `datagram`; nothing when it is cut short or has an unknown command.
std::optional<Segment> TakeSegment(std::string_view& datagram);

}  // namespace tz::kcp
