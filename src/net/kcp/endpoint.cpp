/*
 * Joins a sender and a receiver into one conversation. Input passes each segment to the half it
 * concerns, and Update packs what is due from both into datagrams of at most kMtu bytes. Send,
 * Receive and Input transmit nothing themselves; they leave data, acknowledgements or a window
 * notice for the next flush.
 */
#include "net/kcp/endpoint.h"

#include <utility>

#include "base/error.h"

namespace tz::kcp {

// The limit is 127 segments of 1376 bytes, or 174752 bytes. It also keeps the count of fragments
// left, at most 126, within its one byte.
void Endpoint::CheckMessageSize(std::string_view message) {
  if (message.size() > kMaxMessageSize) {
    base::Throw("a battle message holds at most {} bytes, and this one has {}", kMaxMessageSize,
                message.size());
  }
}

Endpoint::Endpoint(uint32_t conversation, Output output, uint32_t first_sequence)
    : conversation_(conversation),
      output_(std::move(output)),
      sender_(first_sequence),
      receiver_(first_sequence) {}

void Endpoint::Send(std::string_view message) {
  CheckMessageSize(message);
  sender_.Queue(message);
}

std::optional<std::string> Endpoint::Receive() {
  const bool was_shut = receiver_.free_window() == 0;
  std::optional<std::string> message = receiver_.TakeMessage();
  // A peer that saw a window of 0 has stopped sending data, so it must be told of the room. The
  // window is read again after the take, which may have filled it with segments held back until
  // then.
  if (was_shut && receiver_.free_window() > 0) tell_window_ = true;
  return message;
}

void Endpoint::Input(std::string_view datagram, uint32_t now) {
  std::optional<Segment> furthest;  // of this datagram's acknowledgements
  while (const std::optional<Segment> segment = TakeSegment(datagram)) {
    if (segment->conversation != conversation_) break;
    sender_.OnPeerState(*segment);
    switch (segment->command) {
      case Command::Data:
        if (receiver_.Accept(*segment)) {
          acknowledgements_.push_back({segment->sequence, segment->timestamp});
        }
        break;
      case Command::Acknowledge:
        if (sender_.OnAcknowledge(*segment, now) &&
            (!furthest || Ahead(segment->sequence, furthest->sequence) > 0)) {
          furthest = segment;
        }
        break;
      case Command::AskWindow:
        tell_window_ = true;
        break;
      case Command::TellWindow:
        break;
    }
  }
  // Done once a datagram, with its furthest acknowledgement: if 5, 6 and 7 arrive together, a
  // missing 4 counts as overtaken once, not three times.
  if (furthest) sender_.OnOvertaking(*furthest);
}

uint32_t Endpoint::Check(uint32_t now) const {
  // Unsigned subtraction survives the wrap: after a flush at 4294967290, a now of 2 is 8 ms later,
  // and the next flush is due at 4.
  return flushed_at_ && now - *flushed_at_ < kIntervalMs ? *flushed_at_ + kIntervalMs : now;
}

void Endpoint::Update(uint32_t now) {
  if (Check(now) != now) return;
  flushed_at_ = now;
  Flush(now);
}

void Endpoint::Flush(uint32_t now) {
  datagram_.clear();  // not empty when the output threw last time
  for (const auto [sequence, timestamp] : acknowledgements_) {
    Transmit({.command = Command::Acknowledge, .timestamp = timestamp, .sequence = sequence});
  }
  // Cleared only after the loop, so when the output throws within it the acknowledgements are kept
  // for the next flush.
  acknowledgements_.clear();
  if (std::exchange(tell_window_, false)) Transmit({.command = Command::TellWindow});
  sender_.Flush(now, [this](Segment segment) { Transmit(segment); });
  SendDatagram();
}

void Endpoint::Transmit(Segment segment) {
  segment.conversation = conversation_;
  segment.free_window = receiver_.free_window();
  segment.next_expected = receiver_.next_expected();
  // A full segment takes 24 + 1376 = 1400 bytes, so it still fits a datagram of its own.
  if (datagram_.size() + kHeaderSize + segment.data.size() > kMtu) SendDatagram();
  AppendSegment(datagram_, segment);
}

void Endpoint::SendDatagram() {
  if (!datagram_.empty()) output_(datagram_);
  datagram_.clear();
}

}  // namespace tz::kcp
