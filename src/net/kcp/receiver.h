#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "net/kcp/segment.h"

namespace tz::kcp {

// The receiving half of a conversation: puts segments in order and joins them into messages.
// Messages that are not taken use up the window, which holds the peer back.
class Receiver {
 public:
  explicit Receiver(uint32_t first_sequence) : next_expected_(first_sequence) {}

  // Whether the segment is to be acknowledged: it is held now, or was received before.
  bool Accept(const Segment& segment);
  std::optional<std::string> TakeMessage();

  uint32_t next_expected() const { return next_expected_; }
  uint16_t free_window() const;

 private:
  struct Fragment {
    std::string data;
    uint8_t fragments_left;
  };

  struct Message {
    std::string data;
    uint32_t segments = 0;
  };

  void Advance();
  void Join(Fragment fragment);

  uint32_t next_expected_;
  std::array<std::optional<Fragment>, kWindow> early_;  // by sequence number modulo the window
  Message partial_;
  uint8_t partial_fragments_left_ = 0;
  std::deque<Message> complete_;
  uint32_t complete_segments_ = 0;
};

}  // namespace tz::kcp
