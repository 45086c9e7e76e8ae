/*
 * Finds the SinglePool for a model and passes the request on, making the pool the first time a
 * model is mentioned. A name is looked up in named_ as it was asked for and then by its path in
 * pools_, so both maps must be emptied together. Batch work joins the callbacks of many loads or
 * pools in one Countdown.
 */
#include "assets/pools/game_model_pool.h"

#include <fmt/core.h>

#include "assets/countdown.h"
#include "assets/loading/asset_loader_util.h"
#include "assets/pools/single_pool.h"
#include "core/log/glog.h"

namespace tz {

bool GameModelPool::GetModel(const std::string& model_name, ResType res_type,
                             const ModelCallback& callback, int priority, bool is_sync_load,
                             int model_limit) {
  if (model_name.empty()) {
    GLog::Error(
        fmt::format("Path is null modelName:{0} modelType:{1}", model_name, base::NameOf(res_type)),
        true);
    return false;
  }
  // True means only that the request was taken up. The callback may still get nothing, and it runs
  // before this returns when an instance is free.
  return PoolOf(model_name, res_type)->GetModel(callback, priority, is_sync_load, model_limit);
}

bool GameModelPool::GetModel(const std::string& model_url, const ModelCallback& callback,
                             int priority, bool is_sync_load) {
  if (model_url.empty()) {
    GLog::Error(fmt::format("Path is null modelName:{0}", model_url), true);
    return false;
  }
  return PoolOf(model_url)->GetModel(callback, priority, is_sync_load, 0);
}

std::string GameModelPool::GetPath(const std::string& model_name, ResType res_type) {
  switch (res_type) {
    case ResType::UI:
      return AssetLoaderUtil::GetAbNameUI(model_name);
    case ResType::AUDIO:
      return AssetLoaderUtil::GetAbNameAudio(model_name);
    case ResType::EFFECT:
      return AssetLoaderUtil::GetAbNameEffect(model_name);
    case ResType::ACTOR:
      return AssetLoaderUtil::GetAbNameActor(model_name);
    case ResType::CELLS:
      return AssetLoaderUtil::GetAbNameCell(model_name);
    case ResType::ADH:
      return AssetLoaderUtil::GetAbNameAdh(model_name);
    default:
      return model_name;
  }
}

std::shared_ptr<SinglePool> GameModelPool::PoolOf(const std::string& name, ResType res_type) {
  base::TextMap<std::shared_ptr<SinglePool>>& named = named_[res_type];
  if (const auto known = named.find(std::string_view(name)); known != named.end()) {
    return known->second;
  }
  std::shared_ptr<SinglePool>& pool = pools_[GetPath(name, res_type)];
  // Under ResType::DEFAULT the path is the name itself, so a url finds the pool that an actor's
  // name made if GetPath gave that url. The pool goes on loading by the name and kind that made
  // it.
  if (!pool) pool = std::make_shared<SinglePool>(name, res_type);
  named.emplace(name, pool);
  return pool;
}

bool GameModelPool::HaveSeed(const std::string& model_url) {
  return PoolOf(model_url)->HaveFreeItem();
}

void GameModelPool::SeedModel(const std::string& path, int count) {
  PoolOf(path)->SeedModel(count);
}

void GameModelPool::SeedModel(const std::string& model_name, ResType res_type, int count) {
  PoolOf(model_name, res_type)->SeedModel(count);
}

void GameModelPool::SeedBatchModel(const std::vector<std::string>& model_urls,
                                   const base::Callback<void(bool)>& callback) {
  const base::Action count_one = Countdown(model_urls.size(), [callback] { callback(true); });
  const ModelCallback give_back = [count_one](const engine::Handle<GameItemObject>& item) {
    if (item) item->Release();
    count_one();
  };
  for (const std::string& url : model_urls) {
    // Each url counts once: here if an instance is free or GetModel refuses an empty name without
    // a callback, otherwise in give_back, even when the load brings nothing.
    if (HaveSeed(url) || !GetModel(url, give_back)) count_one();
  }
}

// These walk a copy: the callbacks they set off may ask for other models.
void GameModelPool::HideAll() {
  for (const auto& [key, pool] : std::map(pools_)) pool->Hide();
}

void GameModelPool::ResetAll(const base::Action& callback) {
  const auto pools = pools_;
  const base::Action count_one = Countdown(pools.size(), callback);
  for (const auto& [key, pool] : pools) pool->Reset(count_one);
}

void GameModelPool::DestroyAll() {
  named_.clear();
  // The map is emptied first, so a request made during the teardown gets a new pool and not one
  // that is being destroyed.
  for (const auto& [key, pool] : std::exchange(pools_, {})) pool->Destory();
}

}  // namespace tz
