#pragma once

#include <cstdint>

namespace base {

// Whether a walk that calls out still walks what it began with. Any handler it calls may replace
// that (a redraw, new data), and a walk that went on would work on what is no longer its own.
// The walk takes the generation at its start and checks it after each callout; whatever replaces
// the walked state advances it.
class Generation {
 public:
  class Walk {
   public:
    bool current() const { return generation_->count_ == count_; }

   private:
    friend Generation;
    Walk(const Generation& generation, uint64_t count) : generation_(&generation), count_(count) {}

    const Generation* generation_;
    uint64_t count_;
  };

  void Advance() { ++count_; }

  // A walk that itself replaces what earlier walks were walking.
  Walk Begin() {
    Advance();
    return Join();
  }

  // A walk of what is there now.
  Walk Join() const { return {*this, count_}; }

 private:
  uint64_t count_ = 0;
};

}  // namespace base
