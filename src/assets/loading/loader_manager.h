#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/loading/loader.h"
#include "assets/loading/loader_vo.h"
#include "core/containers/priority_queue.h"
#include "core/single.h"

namespace tz {

// The requests of one kind, of which one is read at a time.
struct LoaderQueue {
  PriorityQueue<std::unique_ptr<LoaderVo>> load_queue;
  base::TextMap<int> waiting;  // how many of those are for each bundle; the registry spares
                               // what they and `current` depend on
  bool is_loading = false;
  std::unique_ptr<LoaderVo> current;  // until its read completes
  bool is_serving = false;            // LoadOneQueue is on the stack
};

// Carries requests through the queues and the back end to their callbacks.
class LoaderManager : public Single<LoaderManager> {
 public:
  LoaderManager() { InitLoader(); }

  void InitLoader();  // picks the back end by the mode

  // A request for a registered bundle completes inside the call, ahead of the queue.
  void AddToLoad(std::unique_ptr<LoaderVo> request, int priority);

  LoaderQueue& GetLoaderQueueByType(ResType res_type) { return queues_[res_type]; }
  void ClearTypeLoadQueue(ResType res_type);  // the waiting requests never complete

  std::optional<std::string> SyncLoadTextAsset(const std::string& ab_name);

  // Reads outside the queues, registers nothing, and calls back without a handle.
  void LoadScenes(const std::string& path, const AssetCallback& callback);

 private:
  void LoadOneQueue(LoaderQueue& queue);
  void LoadResOnce(std::string ab_name, const ILoader::Completion& completion, ResType res_type,
                   bool is_sync_load);
  static void LoadEnd(std::unique_ptr<LoaderVo> request,
                      const std::shared_ptr<AssetBundleVo>& record);

  std::unique_ptr<ILoader> loader_;
  std::map<ResType, LoaderQueue> queues_;
};

}  // namespace tz
