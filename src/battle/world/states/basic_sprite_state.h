#pragma once

#include <memory>

#include "battle/world/objects/tz_sprite_obj.h"
#include "battle/world/states/state.h"

namespace tz {

// A state that knows the world object it acts on.
class BaseObjState : public BaseState {
 public:
  std::shared_ptr<TzObj> obj_owner() const { return owner_.lock(); }
  void set_obj_owner(const std::shared_ptr<TzObj>& owner) { owner_ = owner; }

 private:
  std::weak_ptr<TzObj> owner_;
};

// A state of a sprite. Unless it says otherwise, it is entered only as a default or a successor.
class BasicSpriteState : public BaseObjState {
 public:
  bool BreakCondition(FixedNum, IState&) override { return false; }

  // Null without an owner; an owner of another class is an error.
  std::shared_ptr<TzSpriteObj> obj_sprite() const {
    return CheckedCast<TzSpriteObj>(obj_owner(), "the owner of state", id());
  }

 protected:
  // For use in the hooks, during which the sprite lives. Having no owner is an error.
  TzSpriteObj& sprite() const;

  // The sprite's logic of that class; lacking it is an error.
  template <class Logic>
  Logic& LogicOfSprite() const {
    Logic* const logic = sprite().logic<Logic>(Logic::kSlot).get();
    if (!logic) ThrowMissingLogic(Logic::kSlot);
    return *logic;
  }

 private:
  [[noreturn]] void ThrowMissingLogic(int slot) const;
};

// A state of rest: every step it lets its break candidates have a look.
class RestingSpriteState : public BasicSpriteState {
 public:
  StateProc OnProcess(FixedNum, FixedNum, FixedNum) override { return StateProc::Suspend; }
};

}  // namespace tz
