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
  explicit ItemLoan(GameItemObject& item) : item_(item), loan_(item.loan_) {}

  // The instance's root, while the loan lasts.
  engine::Handle<engine::GameObject> instance() const {
    return lasts() ? &item_->game_object() : nullptr;
  }

  void Release() {
    if (lasts()) std::exchange(item_, nullptr)->Release();
  }

 private:
  bool lasts() const { return item_ && item_->loan_ == loan_; }

  engine::Handle<GameItemObject> item_;
  int64_t loan_ = 0;
};

}  // namespace tz
