#include "net/kcp/sender.h"

#include <algorithm>

// How this sender departs from the protocol's usual timers, for a battle that cannot wait:
// - A lost segment's time-out grows by half the current time-out at each resend, not twofold.
// - A segment overtaken by two acknowledgements goes again at once (fast resend), but only while it
//   has gone out at most kFastResendLimit times, as usual; after that only its timer resends it, so
//   a burst of acknowledgements on a bad link cannot resend one segment without end.
// - Congestion control is off: the windows alone limit what is in flight.
// - A shut peer window is asked after 500 ms, then at waits growing by half up to 10 s.

namespace tz::kcp {
namespace {

constexpr int kFastResendAfter = 2;  // datagrams that acknowledged a later segment
constexpr int kFastResendLimit =
    5;  // transmissions of a segment after which it waits for its timer
constexpr uint32_t kFirstProbeWaitMs = 500;
constexpr uint32_t kMaxProbeWaitMs = 10'000;

}  // namespace

void Sender::Queue(std::string_view message) {
  size_t fragments_left = message.empty() ? 0 : (message.size() - 1) / kMaxSegmentData;
  do {
    const std::string_view data = message.substr(0, kMaxSegmentData);
    message.remove_prefix(data.size());
    waiting_.push_back({std::string(data), static_cast<uint8_t>(fragments_left--)});
  } while (!message.empty());
}

void Sender::OnPeerState(const Segment& segment) {
  peer_window_ = segment.free_window;
  const uint32_t received = segment.next_expected - oldest_;
  if (received > in_flight_.size()) return;  // old news, or segments that were never sent
  for (uint32_t i = 0; i < received; ++i) in_flight_[i].acknowledged = true;
  DropAcknowledged();
}

bool Sender::OnAcknowledge(const Segment& acknowledgement, uint32_t now) {
  round_trip_.AddSample(Ahead(now, acknowledgement.timestamp));
  const uint32_t index = acknowledgement.sequence - oldest_;
  if (index >= in_flight_.size()) return false;
  in_flight_[index].acknowledged = true;
  DropAcknowledged();
  return true;
}

void Sender::OnOvertaking(const Segment& acknowledgement) {
  const uint32_t index = acknowledgement.sequence - oldest_;
  if (index >= in_flight_.size()) return;
  for (uint32_t i = 0; i < index; ++i) {
    // A segment sent again since then has not been overtaken.
    if (Ahead(acknowledgement.timestamp, in_flight_[i].sent_at) >= 0) ++in_flight_[i].overtaken;
  }
}

void Sender::DropAcknowledged() {
  while (!in_flight_.empty() && in_flight_.front().acknowledged) {
    in_flight_.pop_front();
    ++oldest_;
  }
}

void Sender::Flush(uint32_t now, const std::function<void(Segment)>& transmit) {
  if (TakeProbeTurn(now)) transmit({.command = Command::AskWindow});

  while (!waiting_.empty() && in_flight_.size() < std::min(kWindow, peer_window_)) {
    in_flight_.push_back(std::move(waiting_.front()));
    waiting_.pop_front();
  }

  uint32_t sequence = oldest_;
  for (Fragment& fragment : in_flight_) {
    if (TakeTurn(fragment, now)) {
      transmit({.command = Command::Data,
                .fragments_left = fragment.fragments_left,
                .timestamp = now,
                .sequence = sequence,
                .data = fragment.data});
    }
    ++sequence;
  }
}

// Whether the fragment goes out now; if so, its timer starts anew.
bool Sender::TakeTurn(Fragment& fragment, uint32_t now) const {
  if (fragment.acknowledged) return false;
  if (fragment.sends == 0) {
    fragment.timeout = round_trip_.timeout();
  } else if (now - fragment.sent_at >= static_cast<uint32_t>(fragment.timeout)) {
    fragment.timeout =
        std::min(fragment.timeout + round_trip_.timeout() / 2, RoundTrip::kMaxTimeout);
  } else if (fragment.overtaken < kFastResendAfter || fragment.sends > kFastResendLimit) {
    return false;
  }
  ++fragment.sends;
  fragment.sent_at = now;
  fragment.overtaken = 0;
  return true;
}

// The segment that reopens a shut window is not resent when it is lost, so the peer must be asked.
bool Sender::TakeProbeTurn(uint32_t now) {
  if (peer_window_ > 0) {
    probe_at_.reset();
    return false;
  }
  if (probe_at_ && Ahead(now, *probe_at_) < 0) return false;
  const bool due = probe_at_.has_value();
  probe_wait_ = due ? std::min(probe_wait_ * 3 / 2, kMaxProbeWaitMs) : kFirstProbeWaitMs;
  probe_at_ = now + probe_wait_;
  return due;
}

}  // namespace tz::kcp
