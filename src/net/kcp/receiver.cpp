/*
 * Parks segments in slots until those before them have arrived, then joins them into messages.
 * Accept fills a slot and TakeMessage frees window room, and both then call Advance, which moves
 * segments on in sequence while the window is open.
 */
#include "net/kcp/receiver.h"

#include <bit>
#include <utility>

namespace tz::kcp {

static_assert(std::has_single_bit(kWindow), "slots must stay in step when the numbers wrap");

bool Receiver::Accept(const Segment& segment) {
  const int32_t offset = Ahead(segment.sequence, next_expected_);
  if (offset >= static_cast<int32_t>(kWindow)) return false;
  // An older segment is acknowledged again, since the first acknowledgement may have been lost.
  // With 10 expected next, 9 gets this answer, 137 is still held and 138 is refused.
  if (offset < 0) return true;

  std::optional<Fragment>& slot = early_[segment.sequence % kWindow];
  if (!slot) slot = Fragment{std::string(segment.data), segment.fragments_left};
  Advance();
  return true;
}

std::optional<std::string> Receiver::TakeMessage() {
  if (complete_.empty()) return std::nullopt;
  Message message = std::move(complete_.front());
  complete_.pop_front();
  complete_segments_ -= message.segments;
  Advance();
  return std::move(message.data);
}

uint16_t Receiver::free_window() const {
  // Unfinished messages are not counted, so with 100 segments waiting a message of 40 can still
  // complete and make 140. The result then stays at 0 instead of wrapping.
  return static_cast<uint16_t>(complete_segments_ < kWindow ? kWindow - complete_segments_ : 0);
}

void Receiver::Advance() {
  while (free_window() > 0) {
    std::optional<Fragment>& slot = early_[next_expected_ % kWindow];
    if (!slot) return;
    Join(std::move(*slot));
    slot.reset();
    ++next_expected_;
  }
}

void Receiver::Join(Fragment fragment) {
  // Fragments count down to 0. A peer that breaks the count loses that message, so that it cannot
  // grow one without end.
  if (fragment.fragments_left + 1 == partial_fragments_left_) {
    partial_.data += fragment.data;
    ++partial_.segments;
  } else {
    // Ordinary messages start here too: after a finished one the stored count is 0, which a
    // fragment's count plus one never equals.
    partial_ = {std::move(fragment.data), 1};
  }
  partial_fragments_left_ = fragment.fragments_left;
  if (partial_fragments_left_ > 0) return;
  complete_segments_ += partial_.segments;
  complete_.push_back(std::exchange(partial_, {}));
}

}  // namespace tz::kcp
