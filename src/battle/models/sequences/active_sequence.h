#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/models/sequences/active.h"
#include "engine/object/handle.h"

namespace tz {

struct ActiveInfoConfigVo;

struct ActiveItem {
  std::shared_ptr<IActive> active;  // null for a type without an action
  bool started = false;
  float start_time = 0;  // seconds left until it is due
  float angle = 0;       // for the owner's use: the turn of a character's upper body
};

// The items of the sequence that a model started last. Items that are due in the same frame start
// from the last to the first.
class ActiveSequence {
 public:
  // Replaces the items, ending those that are left.
  void Start(std::string name, const ActiveInfoConfigVo& config);
  // Ends every item and empties the name. The items stay, and pending ones still start when due.
  void Stop();
  // Ends and drops the items, which gives their effects back. The name stays.
  void Clear();

  // Starts the pending items without waiting for their times.
  void StartAllNow(engine::GameObject& model);
  // The frame step. True when an item with an angle has finished in it.
  bool Step(engine::GameObject& model, float cur_time, float tick);

  // `model` is the instance, or null once the model has lost it: then the items that have started
  // on it are left alone, as it may be another model's.
  void Pause(const engine::Handle<engine::GameObject>& model);
  void Resume(const engine::Handle<engine::GameObject>& model);
  void SetSpeed(float rate, const engine::Handle<engine::GameObject>& model);

  // None before the first start, and empty once stopped.
  const std::optional<std::string>& name() const { return name_; }
  bool running() const { return name_ && !name_->empty(); }
  // Whether it has that name and an item that is still active.
  bool IsPlaying(const std::optional<std::string>& name) const;

  // Right after Start, one for each configured item, in order.
  std::span<ActiveItem> items() { return items_; }
  bool empty() const { return items_.empty(); }

 private:
  template <class Visit>
  void ForEachAction(Visit visit, bool started_too = true);
  template <class Visit>
  void ForEachIndexBackward(Visit visit);
  void Begin(size_t index, engine::GameObject& model);

  std::optional<std::string> name_;
  std::vector<ActiveItem> items_;
  unsigned version_ = 0;  // tells a walk that its list has been replaced under it
};

}  // namespace tz
