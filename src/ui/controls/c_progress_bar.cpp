/*
 * Animates the slider's value with tweens: one run up to 1 per level, then a last fill to the end
 * value. Each run's completion callback starts the next, so the runs follow one another.
 * SetValueByTween and TweenToOffsetValue kill running tweens first, since two chains would write
 * the same value.
 */
#include "ui/controls/c_progress_bar.h"

#include <algorithm>

#include "engine/object/type_builder.h"

namespace tz {
namespace {

constexpr float kFillSeconds = 0.5f;

// The integer division takes 0.01 s off for every full ten runs, down to 0.1 s: 9 runs take 0.2 s
// each, 25 take 0.18 s, 100 or more take 0.1 s. With no runs only the last fill remains, at its
// usual length.
float SecondsPerRun(int runs) {
  if (runs < 0) return 0;
  if (runs == 0) return kFillSeconds;
  return std::max(0.2f - 0.01f * static_cast<float>(runs / 10), 0.1f);
}

}  // namespace

ENGINE_TYPE(CProgressBar, "CProgressBar") { DescribeCaption(type); }

void CProgressBar::Awake() {
  Slider::Awake();
  on_value_changed().Add([this](float value) { on_change_(value); });
}

void CProgressBar::OnDestroy() {
  Slider::OnDestroy();
  RemoveChange();
}

void CProgressBar::SetValueByTween(float end_value, bool next_level) {
  StopTween();
  if (next_level) {
    // One run and the last fill at 0.25 s each, so the whole takes the same 0.5 s as a plain fill.
    SetLoopTweenValue(end_value, kFillSeconds / 2, 0, 1, nullptr);
  } else {
    SetEndTweenValue(end_value, kFillSeconds);
  }
}

void CProgressBar::TweenToOffsetValue(int total_offset, float end_value, VoidDelegate on_done) {
  StopTween();
  SetLoopTweenValue(end_value, SecondsPerRun(total_offset), 0, total_offset, std::move(on_done));
}

void CProgressBar::SetLoopTweenValue(float end_value, float seconds, int current_offset,
                                     int total_offset, VoidDelegate on_done) {
  if (current_offset >= total_offset) {
    SetEndTweenValue(end_value, seconds).OnComplete(std::move(on_done));
    return;
  }
  SetEndTweenValue(1, seconds).OnComplete([=, self = engine::Handle(this)] {
    if (self) self->set_value(0);
    // Tested again because setting the value runs the change handlers, and one of them may have
    // destroyed the bar.
    if (self)
      self->SetLoopTweenValue(end_value, seconds, current_offset + 1, total_offset, on_done);
  });
}

engine::Tween& CProgressBar::SetEndTweenValue(float value, float seconds) {
  return engine::Tween::To(*this, &Slider::value, &Slider::set_value, value, seconds);
}

}  // namespace tz
