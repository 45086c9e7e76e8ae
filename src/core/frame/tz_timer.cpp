#include "core/frame/tz_timer.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "engine/device/console.h"
#include "engine/device/time.h"

namespace tz {
namespace {

TzTimerData* Find(const std::vector<std::unique_ptr<TzTimerData>>& timers, std::string_view key) {
  for (const auto& timer : timers) {
    if (timer->key == key) return timer.get();
  }
  return nullptr;
}

// False once the timer has used up its count. The callback may restart the timer, so the count and
// the delay are read again after it.
bool Fire(TzTimerData& timer, float cur_time) {
  const bool forever = timer.count == TzTimer::kForever;
  if (!forever) timer.count = base::WrapSub(timer.count, 1);
  engine::Guarded([&] { timer.call(cur_time, timer.delay, timer.count, timer.data); });
  timer.current_time -= timer.delay;
  return forever || timer.count > 0;
}

}  // namespace

TzTimer::TzTimer() : last_real_time_(engine::Time::precise_realtime()) {}

TzTimerData& TzTimer::AddTimer(std::string_view key, float delay, OnTimer call, int count,
                               std::any data, bool real_time) {
  TzTimerData* timer = GetTimer(key);
  if (!timer) timer = GetAddTimer(key);
  if (!timer) {
    timer = added_.emplace_back(std::make_unique<TzTimerData>()).get();
    timer->key = key;
    timer->data = std::move(data);
    timer->real_time = real_time;
  }
  timer->delay = delay;
  timer->count = count;
  timer->current_time = 0;
  std::erase(removed_, key);
  timer->call = std::move(call);
  return *timer;
}

bool TzTimer::RemoveTimer(std::string_view key) {
  if (std::ranges::find(removed_, key) == removed_.end()) removed_.emplace_back(key);
  return true;
}

void TzTimer::RemoveTimers() {
  const Timers dropped = std::exchange(added_, {});
  removed_.clear();
  for (const auto& timer : running_) removed_.push_back(timer->key);
}

TzTimerData* TzTimer::GetTimer(std::string_view key) const { return Find(running_, key); }
TzTimerData* TzTimer::GetAddTimer(std::string_view key) const { return Find(added_, key); }

void TzTimer::Update(float cur_time, float tick) {
  const double real_time = engine::Time::precise_realtime();
  const auto real_delta = static_cast<float>(real_time - std::exchange(last_real_time_, real_time));
  ApplyChanges();

  for (size_t i = 0; i < running_.size();) {
    TzTimerData& timer = *running_[i];
    timer.current_time += timer.real_time ? real_delta : tick;
    if (timer.current_time < timer.delay || Fire(timer, cur_time)) {
      ++i;
    } else {
      Take(i);
    }
  }
}

void TzTimer::ApplyChanges() {
  for (auto& timer : added_) running_.push_back(std::move(timer));
  added_.clear();
  while (!removed_.empty()) {
    const auto found = std::ranges::find(running_, removed_.back(), &TzTimerData::key);
    removed_.pop_back();
    if (found != running_.end()) Take(found - running_.begin());
  }
}

// The record dies once the list is whole again: what its callback holds may call back in here.
std::unique_ptr<TzTimerData> TzTimer::Take(size_t index) {
  std::unique_ptr<TzTimerData> timer = std::move(running_[index]);
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
  return timer;
}

}  // namespace tz
