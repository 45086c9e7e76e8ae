#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/game_item_object.h"
#include "assets/res_type.h"
#include "base/text.h"
#include "core/single.h"

namespace tz {

// Pooled instances of models, with a SinglePool for each. A model is named by its name and kind, or
// by its bundle alone. Instances go back through GameItemObject::Release.
class GameModelPool : public Single<GameModelPool> {
 public:
  // False, with an error in the log and no callback, for an empty name. See SinglePool::GetModel.
  bool GetModel(const std::string& model_name, ResType res_type, const ModelCallback& callback,
                int priority = Priority::DEFAULT, bool is_sync_load = false, int model_limit = 0);
  bool GetModel(const std::string& model_url, const ModelCallback& callback,
                int priority = Priority::DEFAULT, bool is_sync_load = false);

  static std::string GetPath(const std::string& model_name, ResType res_type);  // the pool's key

  bool HaveSeed(const std::string& model_url);  // whether an instance is free

  // How many free instances the next ResetAll leaves.
  void SeedModel(const std::string& path, int count);
  void SeedModel(const std::string& model_name, ResType res_type, int count);

  // Sees to a free instance of each, and then calls back with true.
  void SeedBatchModel(const std::vector<std::string>& model_urls,
                      const base::Callback<void(bool)>& callback);

  void HideAll();  // takes back every instance, each after its borrower has undone its changes
  void ResetAll(const base::Action& callback);
  void DestroyAll();

 private:
  std::shared_ptr<SinglePool> PoolOf(const std::string& name, ResType res_type = ResType::DEFAULT);

  std::map<std::string, std::shared_ptr<SinglePool>> pools_;
  // The same pools by the kind and name they were asked for, so that a repeated request builds no
  // key. Several names may lead to one pool.
  std::map<ResType, base::TextMap<std::shared_ptr<SinglePool>>> named_;
};

}  // namespace tz
