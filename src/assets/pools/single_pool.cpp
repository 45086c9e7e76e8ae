/*
 * Moves the instances of one model between used_, keyed by loan number, and free_, a queue.
 * GetModel lends from the front of free_ or loads a new instance; FreeModel ends the loan and
 * parks at the back. Switching an instance on or off can run scripts that release or destroy it,
 * so the order of steps and the repeated alive() checks matter.
 */
#include "assets/pools/single_pool.h"

#include <algorithm>

#include "assets/countdown.h"
#include "assets/loading/asset_loader.h"
#include "assets/scene/layer_manager.h"
#include "base/error.h"
#include "core/log/glog.h"
#include "engine/scene/instantiate.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using Item = engine::Handle<GameItemObject>;

const engine::Vector3 kParkingPlace(-10000, -10000, -10000);

void DestroyInstance(const Item& item) {
  if (item) engine::Destroy(item->game_object());
}

}  // namespace

bool SinglePool::GetModel(const ModelCallback& callback, int priority, bool is_sync_load,
                          int model_limit) {
  if (model_limit > 0 && std::ssize(used_) >= model_limit) {
    callback(nullptr);
  } else if (HaveFreeItem()) {
    const Item item = std::move(free_.front());
    free_.pop_front();
    // The loan begins before the instance wakes, so that a script releasing it on waking has a
    // loan to end.
    BeginLoan(*item);
    item->game_object().SetActive(true);
    callback(item);
  } else {
    LoadInstance(callback, priority, is_sync_load);
  }
  return true;
}

void SinglePool::LoadInstance(const ModelCallback& callback, int priority, bool is_sync_load) {
  const auto on_loaded = [weak = weak_from_this(),
                          callback](const std::shared_ptr<AssetVo>& asset) {
    if (!asset) GLog::Error("SinglePool GetModel -> AssetLoader LoadRes -> AssetVo is nil", true);
    // The load can outlast the pool. The callback then still runs, with nothing, so that a count
    // of completions is not left short.
    const auto pool = weak.lock();
    callback(pool && asset ? pool->InstantiateSceneObject(*asset) : nullptr);
  };
  AssetLoader::LoadRes(res_url_, res_type_, on_loaded, priority, is_sync_load);
}

Item SinglePool::InstantiateSceneObject(const AssetVo& asset) {
  const auto original = asset.GetAsset().As<engine::GameObject>();
  if (!original) return nullptr;
  engine::GameObject& instance = engine::Instantiate(*original);
  instance.transform().SetParent(LayerManager::Instance().PoolRoot().transform());
  instance.SetActive(true);
  if (!instance.alive()) return nullptr;  // it destroyed itself on waking

  GameItemObject& item = instance.GetOrAddComponent<GameItemObject>();
  item.pool_ = weak_from_this();
  BeginLoan(item);
  return item;
}

void SinglePool::BeginLoan(GameItemObject& item) {
  // Numbers start at 1 and are not reused, so the holder of loan 3 can tell when the same instance
  // is out again as loan 5.
  item.loan_ = ++last_loan_;
  used_.emplace(item.loan_, item);
}

void SinglePool::FreeModel(GameItemObject& item) {
  // The callback is taken out before it runs, so it may release the instance itself: that inner
  // call parks it, and EndLoan here finds loan 0 and stops. A repeated release stops the same way.
  if (item.loan_ != 0) std::exchange(item.on_taken_back_, nullptr)();
  if (!EndLoan(item) || !item.alive()) return;
  engine::GameObject& instance = item.game_object();
  instance.SetActive(false);
  if (!item.alive()) return;

  const engine::GameObject& root = LayerManager::Instance().PoolRoot();
  engine::Transform& transform = instance.transform();
  transform.SetParent(root.transform(), false);
  transform.set_position(kParkingPlace);
  transform.set_rotation({});
  transform.set_local_scale({1, 1, 1});
  GameUIUtil::SetLayer(instance, root.layer());
  free_.push_back(item);
}

void SinglePool::Hide() {
  for (const auto& [loan, item] : std::map(used_)) {
    if (item) FreeModel(*item);
    used_.erase(loan);
  }
}

bool SinglePool::HaveFreeItem() {
  while (!free_.empty() && !free_.front()) free_.pop_front();
  return !free_.empty();
}

void SinglePool::SeedModel(int count) {
  if (count > kMaxSeedCount) {
    base::Throw("cannot seed {} instances of {}: at most {}", count, res_url_, kMaxSeedCount);
  }
  seed_count_ = std::max(count, 0);
}

void SinglePool::Reset(const base::Action& callback) {
  // A seed serves one reset. With 3 wanted, 1 in use and 4 free, Hide makes 5 free and the two
  // oldest are destroyed; with 3 wanted and 1 in all, two are loaded and parked.
  const auto wanted = static_cast<size_t>(std::exchange(seed_count_, 0));
  wanted == 0 ? Destory() : Hide();

  // HaveFreeItem drops destroyed entries only from the front; the others must go before size() can
  // count usable instances.
  std::erase_if(free_, [](const Item& item) { return !item; });
  for (; free_.size() > wanted; free_.pop_front()) DestroyInstance(free_.front());

  // The loop above leaves at most `wanted`, so this unsigned subtraction cannot wrap.
  const size_t missing = wanted - free_.size();
  const ModelCallback park = [count_one = Countdown(missing, callback)](const Item& item) {
    if (item) item->Release();
    count_one();
  };
  for (size_t i = 0; i < missing; ++i) LoadInstance(park, Priority::DEFAULT, false);
}

void SinglePool::Destory() {
  // used_ is emptied before the walk, since an instance's OnDestroy reaches EndLoan, which erases
  // from used_.
  for (const auto& [loan, item] : std::exchange(used_, {})) DestroyInstance(item);
  for (const Item& item : std::exchange(free_, {})) DestroyInstance(item);
}

}  // namespace tz
