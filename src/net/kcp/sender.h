#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/kcp/round_trip.h"
#include "net/kcp/segment.h"

namespace tz::kcp {

// The sending half of a conversation: cuts messages into segments, lets them out as the windows
// allow, and sends each again until it is acknowledged.
class Sender {
 public:
  explicit Sender(uint32_t first_sequence) : oldest_(first_sequence) {}

  void Queue(std::string_view message);
  size_t unacknowledged() const { return waiting_.size() + in_flight_.size(); }

  // What every segment of the peer tells: its window, and how far it has received without a gap.
  void OnPeerState(const Segment& segment);

  // False when the acknowledgement is for nothing that was in flight.
  bool OnAcknowledge(const Segment& acknowledgement, uint32_t now);

  // Counts against the earlier segments that this one has overtaken; once for each datagram.
  void OnOvertaking(const Segment& acknowledgement);

  // Hands over the data and the window probe that are due.
  void Flush(uint32_t now, const std::function<void(Segment)>& transmit);

 private:
  struct Fragment {
    std::string data;
    uint8_t fragments_left = 0;
    bool acknowledged = false;
    int overtaken = 0;
    int sends = 0;  // transmissions so far
    uint32_t sent_at = 0;
    int32_t timeout = 0;
  };

  bool TakeTurn(Fragment& fragment, uint32_t now) const;
  bool TakeProbeTurn(uint32_t now);
  void DropAcknowledged();

  std::deque<Fragment> waiting_;
  std::deque<Fragment> in_flight_;  // numbered from oldest_ on
  uint32_t oldest_;
  uint32_t peer_window_ = kWindow;
  RoundTrip round_trip_;

  std::optional<uint32_t> probe_at_;  // while the peer's window is shut
  uint32_t probe_wait_ = 0;
};

}  // namespace tz::kcp
