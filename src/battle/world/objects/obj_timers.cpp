/*
 * Keeps tagged timers in three lists, so that a callback may set or remove timers while the
 * running ones are walked. SetTimer and RemoveTimer leave running_ alone; UpdateTimer advances the
 * clock, applies deletions before additions, then fires what is due.
 */
#include "battle/world/objects/obj_timers.h"

#include <algorithm>

namespace tz {

ObjTimers::Nodes::const_iterator ObjTimers::Find(const Nodes& nodes, std::string_view tag) {
  return std::ranges::find_if(nodes, [tag](const auto& node) { return node->tag == tag; });
}

void ObjTimers::Erase(Nodes& nodes, std::string_view tag) {
  if (const auto found = Find(nodes, tag); found != nodes.end()) nodes.erase(found);
}

bool ObjTimers::SetTimer(std::string tag, cbOnObjTimer callback, FixedNum period, int32_t count) {
  // A running tag that awaits deletion may be set again, since UpdateTimer deletes before it adds.
  if (IsInAddList(tag) || (IsInRunList(tag) && !IsInDelList(tag))) return false;
  to_add_.push_back(std::make_shared<TimerNode>(
      TimerNode{std::move(tag), clock_, period, std::max(count, 0), std::move(callback)}));
  return true;
}

void ObjTimers::RemoveTimer(std::string_view tag) {
  if (IsInDelList(tag)) return;
  to_delete_.emplace_back(tag);
  // Looks up by the stored copy, as `tag` may view the string of the node being erased.
  Erase(to_add_, to_delete_.back());
}

void ObjTimers::RemoveAllTimer() {
  running_.clear();
  to_add_.clear();
  to_delete_.clear();
}

bool ObjTimers::IsInAddList(std::string_view tag) const {
  return Find(to_add_, tag) != to_add_.end();
}

bool ObjTimers::IsInRunList(std::string_view tag) const {
  return Find(running_, tag) != running_.end();
}

bool ObjTimers::IsInDelList(std::string_view tag) const {
  return std::ranges::find(to_delete_, tag) != to_delete_.end();
}

void ObjTimers::UpdateTimer(TzObj& owner, FixedNum tick) {
  clock_ += tick;
  // Most objects never set a timer.
  if (running_.empty() && to_add_.empty() && to_delete_.empty()) return;
  for (const std::string& tag : to_delete_) Erase(running_, tag);
  to_delete_.clear();
  for (auto& node : to_add_) running_.push_back(std::move(node));
  to_add_.clear();

  for (size_t i = 0; i < running_.size(); ++i) {
    const std::shared_ptr<TimerNode> node = running_[i];
    if (node->start_time + node->period > clock_) continue;
    // Steps by the period, not to the clock, so lateness does not add up: period 1, fired at 1.3,
    // is next due at 2.
    node->start_time += node->period;
    // Read before the countdown, since a last count of 1 becomes 0, which means endless.
    const bool is_last = node->count == 1;
    if (node->count > 0) --node->count;
    node->callback(owner, node->tag, node->count);
    if (is_last) RemoveTimer(node->tag);
  }
}

}  // namespace tz
