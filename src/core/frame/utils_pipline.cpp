#include "core/frame/utils_pipline.h"

#include <utility>

#include "base/error.h"
#include "engine/device/console.h"

namespace tz {

bool UtilsPipline::PilpNode::IsHeadDue() const {
  if (steps.empty()) return false;
  const ElementNode& head = steps.front();
  return head.delay <= time || (head.max_limit != 0 && std::ssize(steps) > head.max_limit);
}

void UtilsPipline::DoPipline(int pipline, float delay, OnPipline call, std::any args,
                             int max_limit) {
  if (pipline < 0 || pipline >= std::ssize(piplines_)) {
    base::Throw("UtilsPipline.DoPipline: there is no pipeline {}", pipline);
  }
  piplines_[pipline].steps.push_back({delay, std::move(call), std::move(args), max_limit});
}

void UtilsPipline::ClearPipline() {
  for (PilpNode& pipline : piplines_) pipline.steps.clear();
}

void UtilsPipline::Update(float /*cur_time*/, float tick) {
  for (PilpNode& pipline : piplines_) {
    pipline.time = pipline.steps.empty() ? 0 : pipline.time + tick;
    while (pipline.IsHeadDue()) {
      const ElementNode step = std::move(pipline.steps.front());
      pipline.steps.pop_front();
      pipline.time -= step.delay;
      engine::Guarded([&] { step.call(step.args); });
    }
  }
}

}  // namespace tz
