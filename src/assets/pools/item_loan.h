#pragma once

#include <cstdint>
#include <utility>

#include "assets/pools/game_item_object.h"

namespace tz {

// A borrower's hold on a pooled instance. HideAll and ResetAll take instances back unasked; the
// hold is empty from then on, so that it never reaches the next borrower's instance.
//
// A model asks every frame. While no loan of any pool has ended, the last answer stands, and is
// found without a look at the instance's marker or root object.
class ItemLoan {
 public:
  ItemLoan() = default;
  // `on_taken_back` runs when the pool ends the loan unasked, just before it parks the instance, so
  // that the borrower can undo what it did to it.
  explicit ItemLoan(GameItemObject& item, base::Action on_taken_back = nullptr)
      : item_(item), loan_(item.loan_) {
    item.on_taken_back_ = std::move(on_taken_back);
    Check();
  }

  // The instance's root, while the loan lasts.
  engine::Handle<engine::GameObject> instance() const {
    Recheck();
    return instance_ ? instance_ : nullptr;
  }

  // The root's transform, while the loan lasts; null otherwise.
  engine::Transform* transform() const {
    Recheck();
    // A derived transform may have taken the place of the one that was found.
    if (!transform_ && instance_) transform_ = instance_->transform();
    return transform_.get();
  }

  void Release() {
    if (lasts()) {
      item_->on_taken_back_ = nullptr;
      std::exchange(item_, nullptr)->Release();
    }
    instance_ = nullptr;
    transform_ = nullptr;
  }

 private:
  bool lasts() const { return item_ && item_->loan_ == loan_; }

  void Recheck() const {
    if (checked_ != GameItemObject::loans_ended()) Check();
  }
  void Check() const {
    instance_ = lasts() ? &item_->game_object() : nullptr;
    transform_ = instance_ ? &instance_->transform() : nullptr;
    checked_ = GameItemObject::loans_ended();
  }

  // What a frame reads comes first.
  mutable engine::Handle<engine::Transform> transform_;
  mutable uint64_t checked_ = 0;
  mutable engine::Handle<engine::GameObject> instance_;
  engine::Handle<GameItemObject> item_;
  int64_t loan_ = 0;
};

}  // namespace tz
