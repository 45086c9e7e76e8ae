#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/kcp/receiver.h"
#include "net/kcp/segment.h"
#include "net/kcp/sender.h"

namespace tz::kcp {

// One end of a KCP conversation: whole messages, once and in order, over datagrams that may be
// lost, repeated or reordered. No-delay mode, without congestion control. It knows neither sockets
// nor clocks; `now` is in milliseconds from any origin, and may wrap.
class Endpoint {
 public:
  using Output = std::function<void(std::string_view datagram)>;

  // A peer takes a message only when all of its fragments fit the window with room to spare.
  static constexpr size_t kMaxMessageSize = (kWindow - 1) * kMaxSegmentData;
  static void CheckMessageSize(std::string_view message);

  // Both ends must agree on `first_sequence`; servers start at 0.
  Endpoint(uint32_t conversation, Output output, uint32_t first_sequence = 0);

  // Throws for a message that is too long. It leaves with the next updates.
  void Send(std::string_view message);
  std::optional<std::string> Receive();

  // Reads up to the first segment that is malformed or of another conversation.
  void Input(std::string_view datagram, uint32_t now);

  // Sends what is due, at most once an interval.
  void Update(uint32_t now);

  // The time before which Update has nothing to do.
  uint32_t Check(uint32_t now) const;

  size_t unacknowledged_segments() const { return sender_.unacknowledged(); }

 private:
  struct Acknowledgement {
    uint32_t sequence;
    uint32_t timestamp;
  };

  void Flush(uint32_t now);
  void Transmit(Segment segment);
  void SendDatagram();

  uint32_t conversation_;
  Output output_;
  Sender sender_;
  Receiver receiver_;
  std::vector<Acknowledgement> acknowledgements_;
  bool tell_window_ = false;
  std::optional<uint32_t> flushed_at_;
  std::string datagram_;
};

}  // namespace tz::kcp
