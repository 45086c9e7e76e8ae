#pragma once

#include <cstdint>

namespace tz {

// Counts through an interval, both ends included, and starts over after its end.
class IdGenerator {
 public:
  static constexpr int32_t kLargestId = INT32_MAX - 1;

  IdGenerator() = default;
  IdGenerator(int32_t start_id, int32_t end_id) { SetIdInterval(start_id, end_id); }

  // The ends may come in either order.
  void SetIdInterval(int32_t start_id, int32_t end_id);
  void Reset() { current_id_ = start_id_; }
  int32_t NextId();

 private:
  int32_t start_id_ = 0;
  int32_t end_id_ = kLargestId;
  int32_t current_id_ = 0;
};

// The uids of world objects: one sequence, from 0 in every battle. A freed uid is not reused.
class TzObjIDGenerator {
 public:
  static int32_t NextId();
  static void Reset();
};

}  // namespace tz
