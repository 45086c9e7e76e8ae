#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "assets/pools/game_item_object.h"
#include "assets/res_type.h"

namespace tz {

class AssetVo;

// The instances of one model, in use or free. They hold no reference on their bundle.
class SinglePool : public std::enable_shared_from_this<SinglePool> {
 public:
  // Each seed is an object that a reset makes, so a script may not ask for any number.
  static constexpr int kMaxSeedCount = 4096;

  SinglePool(std::string res_url, ResType res_type)
      : res_url_(std::move(res_url)), res_type_(res_type) {}

  // Hands out the oldest free instance, or a new one once the model is loaded. The callback gets
  // nothing when that fails, or when `model_limit` is above 0 and as many are in use.
  bool GetModel(const ModelCallback& callback, int priority, bool is_sync_load, int model_limit);

  // Parks an instance that is in use. A borrower that has not given it back itself is told first.
  void FreeModel(GameItemObject& item);
  void Hide();  // all of them
  bool HaveFreeItem();

  // How many free instances the next reset leaves; it destroys the rest.
  void SeedModel(int count);
  int GetSeedCount() const { return seed_count_; }
  void Reset(const base::Action& callback);

  void Destory();

 private:
  friend class GameItemObject;

  void LoadInstance(const ModelCallback& callback, int priority, bool is_sync_load);
  engine::Handle<GameItemObject> InstantiateSceneObject(const AssetVo& asset);
  void BeginLoan(GameItemObject& item);
  bool EndLoan(GameItemObject& item) {
    ++GameItemObject::loans_ended_;
    return used_.erase(std::exchange(item.loan_, 0)) > 0;
  }

  std::string res_url_;
  ResType res_type_;
  std::map<int64_t, engine::Handle<GameItemObject>> used_;  // in the order they were handed out
  std::deque<engine::Handle<GameItemObject>> free_;         // oldest first; some may be destroyed
  int64_t last_loan_ = 0;
  int seed_count_ = 0;
};

}  // namespace tz
