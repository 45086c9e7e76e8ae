#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "core/single.h"

namespace tz {

// Called with the engine time, the timer's delay, the fires left after this one, and its data.
using OnTimer = base::Callback<void(float cur_time, float delay, int count, const std::any& data)>;

struct TzTimerData {
  std::string key;
  float delay = 0;  // seconds between fires
  OnTimer call;
  int count = 0;  // fires left
  std::any data;
  bool real_time = false;  // follows the real clock rather than the frame's tick
  float current_time = 0;  // seconds since the start or the last fire
};

// The named timers of the presentation side. Additions and removals take effect at the start of
// the next Update, and a timer fires at most once in each.
class TzTimer : public Single<TzTimer> {
 public:
  static constexpr int kForever = -1;

  TzTimer();

  // A count of 0 fires once. A key in use restarts that timer at once, with its first data and
  // clock, and cancels its pending removal. The record lives as long as the timer.
  TzTimerData& AddTimer(std::string_view key, float delay, OnTimer call, int count,
                        std::any data = {}, bool real_time = false);
  bool RemoveTimer(std::string_view key);  // always true
  void RemoveTimers();

  bool HaseTimer(std::string_view key) const { return GetTimer(key) != nullptr; }
  TzTimerData* GetTimer(std::string_view key) const;     // running
  TzTimerData* GetAddTimer(std::string_view key) const;  // added since the last Update

  size_t timer_count() const { return running_.size() + added_.size(); }

  // A callback that fails is reported on the console and counts as fired.
  void Update(float cur_time, float tick);

 private:
  using Timers = std::vector<std::unique_ptr<TzTimerData>>;

  void ApplyChanges();
  std::unique_ptr<TzTimerData> Take(size_t index);

  Timers running_;
  Timers added_;
  std::vector<std::string> removed_;
  double last_real_time_;
};

}  // namespace tz
