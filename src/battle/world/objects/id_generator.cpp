/*
 * Hands out ids from an interval in a circle, and draws the uids of world objects from one such
 * sequence kept in the process state.
 */
#include "battle/world/objects/id_generator.h"

#include <algorithm>

#include "base/process_state.h"
#include "battle/world/world_host.h"

namespace tz {
namespace {

// A type of its own keeps this sequence apart from other generators in the process state.
struct UidSequence : IdGenerator {};

}  // namespace

void IdGenerator::SetIdInterval(int32_t start_id, int32_t end_id) {
  start_id_ = std::min(start_id, end_id);
  end_id_ = std::max(start_id, end_id);
  if (end_id_ > kLargestId) {
    WorldHost::Get().log_warning("Warning: endId has been reset to int.MaxValue-1");
    end_id_ = kLargestId;
  }
  Reset();
}

int32_t IdGenerator::NextId() {
  const int32_t id = current_id_;
  // The end is compared before adding, so the id cannot overflow. An interval of 3 to 5 gives 3,
  // 4, 5, 3.
  current_id_ = id < end_id_ ? id + 1 : start_id_;
  return id;
}

int32_t TzObjIDGenerator::NextId() { return base::ProcessState<UidSequence>::Get().NextId(); }

void TzObjIDGenerator::Reset() { base::ProcessState<UidSequence>::Get().Reset(); }

}  // namespace tz
