/*
 * Converts segments to and from bytes with shifts, so the machine's own byte order does not
 * matter. AppendSegment and TakeSegment must keep the same field order and widths, which add up to
 * kHeaderSize.
 */
#include "net/kcp/segment.h"

namespace tz::kcp {
namespace {

// Appends the lowest byte first: the 16-bit value 0x0102 becomes 02, 01.
template <class Unsigned>
void Put(std::string& bytes, Unsigned value) {
  for (size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The caller must have checked that enough bytes remain. Values of up to 32 bits fit.
template <class Unsigned>
Unsigned Take(std::string_view& bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < sizeof(Unsigned); ++i) {
    // Without the cast to uint8_t, a negative char would spread its sign over the higher bytes.
    value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  }
  bytes.remove_prefix(sizeof(Unsigned));
  return static_cast<Unsigned>(value);
}

}  // namespace

void AppendSegment(std::string& datagram, const Segment& segment) {
  Put(datagram, segment.conversation);
  Put(datagram, static_cast<uint8_t>(segment.command));
  Put(datagram, segment.fragments_left);
  Put(datagram, segment.free_window);
  Put(datagram, segment.timestamp);
  Put(datagram, segment.sequence);
  Put(datagram, segment.next_expected);
  Put(datagram, static_cast<uint32_t>(segment.data.size()));
  datagram.append(segment.data);
}

std::optional<Segment> TakeSegment(std::string_view& datagram) {
  if (datagram.size() < kHeaderSize) return std::nullopt;
  Segment segment;
  segment.conversation = Take<uint32_t>(datagram);
  segment.command = static_cast<Command>(Take<uint8_t>(datagram));
  segment.fragments_left = Take<uint8_t>(datagram);
  segment.free_window = Take<uint16_t>(datagram);
  segment.timestamp = Take<uint32_t>(datagram);
  segment.sequence = Take<uint32_t>(datagram);
  segment.next_expected = Take<uint32_t>(datagram);
  const uint32_t length = Take<uint32_t>(datagram);
  // The header is already off the view when this or the length check fails, so the caller must
  // stop there and not read on.
  if (segment.command < Command::Data || segment.command > Command::TellWindow) return std::nullopt;
  if (length > datagram.size()) return std::nullopt;
  // The data is a view into the caller's datagram and lasts only as long as that buffer.
  segment.data = datagram.substr(0, length);
  datagram.remove_prefix(length);
  return segment;
}

}  // namespace tz::kcp
