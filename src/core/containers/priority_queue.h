#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "base/error.h"

namespace tz {

// First-in first-out queues keyed by an integer priority. The smallest priority is served first,
// or the largest when made with `is_big_priority`. Meant for a handful of distinct priorities.
template <class T>
class PriorityQueue {
 public:
  PriorityQueue() : PriorityQueue(false) {}
  explicit PriorityQueue(bool is_big_priority) { InitObj(is_big_priority); }

  void InitObj(bool is_big_priority) {
    is_big_priority_ = is_big_priority;
    levels_.clear();
    levels_.emplace_back(0);
    current_ = 0;
    count_ = 0;
  }

  int Count() const { return count_; }

  void Enqueue(T element, int priority) {
    const size_t index = IndexOf(priority);
    if (index == levels_.size()) levels_.emplace_back(priority);
    levels_[index].elements.push_back(std::move(element));
    const Level& current = levels_[current_];
    if (current.elements.empty() || IsBetter(priority, current.priority)) current_ = index;
    ++count_;
  }

  T Dequeue() {
    std::deque<T>& elements = levels_[current_].elements;
    if (elements.empty()) base::Throw("PriorityQueue.Dequeue: the queue is empty");
    T head = std::move(elements.front());
    elements.pop_front();
    --count_;
    if (elements.empty()) ReSetHightQueue();
    return head;
  }

  bool Contains(const T& element) const { return LevelHolding(element) != nullptr; }

  bool IsInPriorityQueue(int priority, const T& element) const {
    const size_t index = IndexOf(priority);
    return index < levels_.size() && levels_[index].Holds(element);
  }

  int GetCount(int priority) const {
    const size_t index = IndexOf(priority);
    return index < levels_.size() ? static_cast<int>(levels_[index].elements.size()) : 0;
  }

  // 0 for an element that is not queued.
  int GetPriority(const T& element) const {
    const Level* const level = LevelHolding(element);
    return level ? level->priority : 0;
  }

  // Over the priorities that hold elements; 0 when none does.
  int GetMin() const { return FirstBy(std::less<>()); }
  int GetMax() const { return FirstBy(std::greater<>()); }

  // Makes the best priority that holds elements the one served next.
  void ReSetHightQueue() { current_ = IndexOf(is_big_priority_ ? GetMax() : GetMin()); }

  void Clear(int priority) {
    const size_t index = IndexOf(priority);
    if (index == levels_.size()) return;
    count_ -= GetCount(priority);
    levels_[index].elements.clear();
    if (index == current_) ReSetHightQueue();
  }

  void Clear() {
    for (Level& level : levels_) level.elements.clear();
    count_ = 0;
    current_ = 0;
  }

 private:
  struct Level {
    explicit Level(int priority) : priority(priority) {}
    bool Holds(const T& element) const {
      return std::find(elements.begin(), elements.end(), element) != elements.end();
    }

    int priority;
    std::deque<T> elements;
  };

  bool IsBetter(int a, int b) const { return is_big_priority_ ? a > b : a < b; }

  // levels_.size() for a priority never used.
  size_t IndexOf(int priority) const {
    size_t index = 0;
    while (index < levels_.size() && levels_[index].priority != priority) ++index;
    return index;
  }

  const Level* LevelHolding(const T& element) const {
    for (const Level& level : levels_) {
      if (level.Holds(element)) return &level;
    }
    return nullptr;
  }

  template <class Order>
  int FirstBy(Order before) const {
    const Level* first = nullptr;
    for (const Level& level : levels_) {
      if (level.elements.empty()) continue;
      if (!first || before(level.priority, first->priority)) first = &level;
    }
    return first ? first->priority : 0;
  }

  // In order of first use, priority 0 first. A deque, so that growing never copies elements.
  std::deque<Level> levels_;
  size_t current_ = 0;
  int count_ = 0;
  bool is_big_priority_ = false;
};

}  // namespace tz
