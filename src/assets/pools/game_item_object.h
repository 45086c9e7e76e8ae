#pragma once

#include <cstdint>
#include <memory>

#include "base/callback.h"
#include "engine/scene/game_object.h"

namespace tz {

class SinglePool;

// Marks an instance of a model pool.
class GameItemObject final : public engine::Component {
  ENGINE_OBJECT(GameItemObject, engine::Component)

 public:
  GameItemObject() = default;

  std::shared_ptr<SinglePool> single_pool() const { return pool_.lock(); }

  // Both give the instance back to its pool, unless it is there already.
  void Release();
  void Destroy() { Release(); }

  // Rises whenever a loan of any pool ends, so that a borrower who saw it unchanged knows that
  // its instance is still its own without looking at the instance. Never reset.
  static uint64_t loans_ended() { return loans_ended_; }

 protected:
  void OnDestroy() override;

 private:
  friend class ItemLoan;
  friend class SinglePool;

  std::weak_ptr<SinglePool> pool_;
  int64_t loan_ = 0;  // its key among the pool's instances in use; 0 while free
  // The borrower's, for a loan that the pool ends unasked. It runs while the loan still lasts.
  base::Action on_taken_back_;

  static inline uint64_t loans_ended_ = 0;
};

// Receives an instance, or nothing.
using ModelCallback = base::Callback<void(const engine::Handle<GameItemObject>& item)>;

}  // namespace tz
