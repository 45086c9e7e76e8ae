#include "engine/scene/routine.h"

#include "engine/device/time.h"

namespace engine {

bool Routine::Advance(const bool& stopped) {
  promise_type& promise = frame_.promise();
  do {
    if (promise.inner && !promise.inner->Advance(stopped)) return false;
    if (stopped || (promise.wait && !promise.wait->IsOver())) return false;
    promise.inner = nullptr;
    promise.wait = nullptr;
    frame_.resume();
  } while (promise.inner);
  return frame_.done();
}

Seconds::Seconds(float seconds) : due_(Time::precise_time() + seconds) {}

// The slack absorbs the rounding of the float that the wait was given as.
bool Seconds::IsOver() const { return !(Time::precise_time() + 1e-6 < due_); }

}  // namespace engine
