#pragma once

#include <any>
#include <array>
#include <deque>

#include "base/callback.h"
#include "core/single.h"

namespace tz {

struct PiplineName {
  static constexpr int RenderSprite = 0;
  static constexpr int RenderCell = 1;
  static constexpr int EffectShow = 2;  // reserved: no pipeline has this number
};

using OnPipline = base::Callback<void(const std::any& args)>;

// Spreads queued work over frames: each pipeline runs, in order, the steps that its accumulated
// frame time pays for.
class UtilsPipline : public Single<UtilsPipline> {
 public:
  // `delay` is the frame time the step costs, in seconds. While more than `max_limit` steps wait,
  // it runs on credit; 0 means no limit.
  void DoPipline(int pipline, float delay, OnPipline call, std::any args, int max_limit);

  // Drops every waiting step and leaves the accumulated times.
  void ClearPipline();

  // A step that fails is reported on the console and counts as run.
  void Update(float cur_time, float tick);

 private:
  struct ElementNode {
    float delay;
    OnPipline call;
    std::any args;
    int max_limit;
  };

  struct PilpNode {
    bool IsHeadDue() const;

    float time = 0;  // seconds not yet spent; negative after steps ran on credit
    std::deque<ElementNode> steps;
  };

  std::array<PilpNode, 2> piplines_;
};

}  // namespace tz
