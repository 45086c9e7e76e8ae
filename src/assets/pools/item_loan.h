#pragma once

#include <cstdint>
#include <utility>

#include "assets/pools/game_item_object.h"

namespace tz {

// A borrower's hold on a pooled instance. HideAll and ResetAll take instances back unasked; the
// hold is empty from then on, so that it never reaches the next borrower's instance.
class ItemLoan {
 public:
  ItemLoan() = default;
  explicit ItemLoan(GameItemObject& item) : item_(item), loan_(item.loan_) { Check(); }

  // The instance's root, while the loan lasts. A model asks every frame: while no loan of any
  // pool has ended, the answer stands without a look at the instance's marker.
  engine::Handle<engine::GameObject> instance() const {
    if (checked_ != GameItemObject::loans_ended()) Check();
    return instance_ ? instance_ : nullptr;
  }

  void Release() {
    if (lasts()) std::exchange(item_, nullptr)->Release();
    instance_ = nullptr;
  }

 private:
  bool lasts() const { return item_ && item_->loan_ == loan_; }

  void Check() const {
    instance_ = lasts() ? &item_->game_object() : nullptr;
    checked_ = GameItemObject::loans_ended();
  }

  engine::Handle<GameItemObject> item_;
  int64_t loan_ = 0;
  mutable engine::Handle<engine::GameObject> instance_;
  mutable uint64_t checked_ = 0;
};

}  // namespace tz
