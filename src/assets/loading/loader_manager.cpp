/*
 * Takes a request from arrival to callback. AddToLoad answers from the registry if it can, else
 * queues the request by kind; LoadOneQueue takes one at a time, LoadResOnce reads and registers
 * its bundle, and LoadEnd wraps the record in a handle for the callback. While a request waits or
 * is read, the registry spares the bundles it depends on, so each Spare needs one matching
 * StopSparing.
 */
#include "assets/loading/loader_manager.h"

#include <fmt/core.h>

#include "assets/loading/loader_ab.h"
#include "assets/loading/loader_config_manager.h"
#include "assets/loading/loader_data.h"
#include "assets/loading/loader_editor.h"
#include "assets/registry/res_pool.h"
#include "core/utils/function_misc.h"
#include "engine/device/console.h"

namespace tz {
namespace {

using Record = std::shared_ptr<AssetBundleVo>;

// The registered record, which the timed sweep now leaves for a while longer.
Record Revisit(const std::string& ab_name) {
  Record record = ResPool::Instance().GetPoolRes(ab_name);
  if (record) record->SetReleaseTime();
  return record;
}

// Queues of two kinds may read one bundle at the same time; the record registered first stays.
Record Register(const std::string& ab_name, const Record& read) {
  if (Record first = Revisit(ab_name)) {
    read->Destroy();
    return first;
  }
  // A record that counts as released is passed on but not registered, so a later request reads the
  // bundle again.
  if (!read->IsRelease()) {
    read->SetReleaseTime();
    ResPool::Instance().AddPool(ab_name, read);
  }
  return read;
}

// Dependencies, scripts and scenes keep their files open; so does a bundle already asked for again.
void CloseAfterFirstLoad(const LoaderVo& request, const AssetBundleVo& record, AssetVo& handle) {
  const ResType kind = request.resource_type;
  if (!record.is_first_load || !request.callback()) return;
  if (kind == ResType::BATCH || kind == ResType::SCENES) return;

  handle.ReleaseAssetBundle();
  if (kind != ResType::ACTOR) return;
  for (const std::string& name : LoaderConfigManager::GetDirectDepends(request.ab_name())) {
    const Record dependency = ResPool::Instance().GetPoolRes(name);
    if (dependency && !dependency->is_dont_immediately) dependency->ReleaseAssetBundle(false);
  }
}

}  // namespace

void LoaderManager::InitLoader() {
  // The mode is looked at just here, so a later change of it needs another InitLoader to take
  // effect.
  if (LoaderData::Get().load_type == LoadResType::Editer) {
    loader_ = std::make_unique<LoaderEditor>();
  } else {
    loader_ = std::make_unique<LoaderAb>();
  }
}

void LoaderManager::AddToLoad(std::unique_ptr<LoaderVo> request, int priority) {
  if (const Record record = Revisit(request->ab_name())) return LoadEnd(std::move(request), record);

  LoaderQueue& queue = GetLoaderQueueByType(request->resource_type);
  ++queue.waiting[request->ab_name()];
  ResPool::Instance().Spare(LoaderConfigManager::GetDepends(request->ab_name()));
  queue.load_queue.Enqueue(std::move(request), priority);
  // If the flag was already set, the running loop or the completion of the open read will reach
  // this request.
  if (!std::exchange(queue.is_loading, true)) LoadOneQueue(queue);
}

// A loop, so that a long run of requests that complete at once does not deepen the stack.
void LoaderManager::LoadOneQueue(LoaderQueue& queue) {
  const ILoader::Completion on_read = [this, &queue](const Record& record) {
    // Has to come before LoadEnd, which takes `current` away and whose callback may replace the
    // manifest that this list comes from.
    ResPool::Instance().StopSparing(LoaderConfigManager::GetDepends(queue.current->ab_name()));
    LoadEnd(std::move(queue.current), record);
    // A read that completed inside the call returns to the loop below; one that completed later
    // has to start it again.
    if (!queue.is_serving) LoadOneQueue(queue);
  };
  queue.is_serving = true;
  while (!queue.current && queue.load_queue.Count() > 0) {
    queue.current = queue.load_queue.Dequeue();
    const LoaderVo& request = *queue.current;
    // From here on_read ends the sparing for this request, so ClearTypeLoadQueue must no longer
    // count it.
    if (--queue.waiting[request.ab_name()] == 0) queue.waiting.erase(request.ab_name());
    LoadResOnce(request.ab_name(), on_read, request.resource_type, request.is_sync_load);
  }
  queue.is_serving = false;
  queue.is_loading = queue.current != nullptr;
}

// The name is a copy because the completion recycles the request, and with it the string, while
// the back end may still be using it.
void LoaderManager::LoadResOnce(std::string ab_name, const ILoader::Completion& completion,
                                ResType res_type, bool is_sync_load) {
  // Another request may have registered the bundle while this one waited.
  if (const Record record = Revisit(ab_name)) return completion(record);
  const auto on_read = [ab_name, completion](const Record& read) {
    completion(Register(ab_name, read));
  };
  loader_->LoadResource(ab_name, on_read, res_type, is_sync_load);
}

void LoaderManager::LoadEnd(std::unique_ptr<LoaderVo> request, const Record& record) {
  // A standard exception ends here, so that the queue goes on and the request is still recycled
  // below.
  try {
    const std::shared_ptr<AssetVo> handle =
        ResPool::Instance().CreateResItemVo(request->res_name(), request->ab_name(), record);
    handle->priority = request->priority;
    FunctionMisc::SecurityRunFunc(request->callback(), handle);
    CloseAfterFirstLoad(*request, *record, *handle);
  } catch (const std::exception& error) {
    engine::Console::Error(fmt::format("load fail：{}\n{}", request->res_name(), error.what()));
  }
  LoaderVo::Release(std::move(request));
}

void LoaderManager::ClearTypeLoadQueue(ResType res_type) {
  LoaderQueue& queue = GetLoaderQueueByType(res_type);
  queue.load_queue.Clear();
  // One call for each waiting request: counts of 2 for "a" and 1 for "b" make three. The request
  // being read keeps its sparing and still completes.
  for (const auto& [ab_name, count] : queue.waiting) {
    for (int i = 0; i < count; ++i) {
      ResPool::Instance().StopSparing(LoaderConfigManager::GetDepends(ab_name));
    }
  }
  queue.waiting.clear();
}

std::optional<std::string> LoaderManager::SyncLoadTextAsset(const std::string& ab_name) {
  return loader_->SyncLoadTextAsset(ab_name);
}

void LoaderManager::LoadScenes(const std::string& path, const AssetCallback& callback) {
  loader_->LoadResource(
      path, [callback](const Record&) { callback(nullptr); }, ResType::SCENES, false);
}

}  // namespace tz
