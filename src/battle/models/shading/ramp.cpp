/*
 * Runs a counted series of steps on a named timer, which removes itself when its model can no
 * longer take them.
 */
#include "battle/models/shading/ramp.h"

#include <utility>

#include "base/process_state.h"
#include "base/text.h"
#include "battle/models/pooled_model.h"
#include "core/frame/tz_timer.h"

namespace tz {
namespace {

struct KeyCounters {
  base::TextMap<uint32_t> last;
};

}  // namespace

// Prefixes that share a counter share its numbers: "a" gets "a1", and "b" after it "b2".
std::string Ramp::NextKey(std::string_view prefix, std::string_view counter) {
  uint32_t& last = base::ProcessState<KeyCounters>::Get().last[std::string(counter)];
  return std::string(prefix) + std::to_string(++last);
}

void Ramp::Start(PooledModel& model, std::string key, float delay, int count, Step step) {
  Stop();
  key_ = std::move(key);
  const std::weak_ptr<PooledModel> model_alive =
      std::static_pointer_cast<PooledModel>(model.shared_from_this());
  // Carries its own copy of the key, as the Ramp may be gone or have started another timer by
  // then.
  const auto fire = [weak = model_alive, key = key_, step = std::move(step)](
                        float /*cur_time*/, float /*delay*/, int left, const std::any& /*data*/) {
    const std::shared_ptr<PooledModel> subject = weak.lock();
    if (subject && !subject->destory() && subject->has_instance()) {
      step(left);
    } else {
      TzTimer::Instance().RemoveTimer(key);
    }
  };
  TzTimer::Instance().AddTimer(key_, delay, fire, count, {}, /*real_time=*/true);
}

void Ramp::Stop() {
  // The key is emptied along with the removal, so stopping twice is harmless.
  if (!key_.empty()) TzTimer::Instance().RemoveTimer(std::exchange(key_, {}));
}

}  // namespace tz
