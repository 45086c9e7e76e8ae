#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "base/error.h"

namespace tz {

// A queue that any thread may add to and one thread takes from.
template <class T>
class AsynQueue {
 public:
  explicit AsynQueue(int max_exe_num = 30) : max_exe_num_(max_exe_num) {}

  // May lag behind the producers, but never exceeds what the consumer can take.
  int Count() const { return count_; }

  int max_exe_num() const { return max_exe_num_; }
  void set_max_exe_num(int max_exe_num) { max_exe_num_ = max_exe_num; }

  void AddQueue(T item) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
    ++count_;
  }

  T Dequeue() {
    const std::lock_guard lock(mutex_);
    if (items_.empty()) base::Throw("AsynQueue.Dequeue: the queue is empty");
    return TakeOldest();
  }

  // The oldest items, at most max_exe_num of them. The list is reused by the next call.
  std::vector<T>& DequeueList() {
    batch_.clear();
    if (Count() == 0) return batch_;
    const std::lock_guard lock(mutex_);
    while (!items_.empty() && std::ssize(batch_) < max_exe_num_) batch_.push_back(TakeOldest());
    return batch_;
  }

 private:
  T TakeOldest() {
    T item = std::move(items_.front());
    items_.pop_front();
    --count_;
    return item;
  }

  std::mutex mutex_;
  std::deque<T> items_;
  std::atomic<int> count_ = 0;
  int max_exe_num_;
  std::vector<T> batch_;
};

}  // namespace tz
