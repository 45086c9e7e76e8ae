#include "engine/assets/asset_bundle.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "base/file_stamp.h"
#include "base/process_state.h"
#include "engine/application.h"
#include "engine/assets/bundle_content.h"
#include "engine/device/console.h"
#include "engine/device/stored_file.h"
#include "engine/frame_hook.h"

namespace engine {
namespace {

using ContentPtr = std::shared_ptr<AssetBundle::Content>;

ContentPtr ReadFile(const std::string& path, int64_t max_bytes) {
  return std::make_shared<AssetBundle::Content>(path, stored_file::Read(path, max_bytes));
}

template <class Read>
std::shared_ptr<AssetBundle> Open(const std::string& name, Read read) {
  try {
    return std::make_shared<AssetBundle>(read());
  } catch (const std::exception& error) {
    Console::Error(fmt::format("cannot load the bundle {}: {}", name, error.what()));
    return nullptr;
  }
}

// The files that could not be read as bundles, each as it stood before the read: a request for one
// fails at once, and quietly, until the file changes. A game asks for the same bundle again and
// again, and reading a large damaged one takes long.
class FailedReads {
 public:
  // True when the file is as it was when it failed.
  bool Known(const std::string& path) const {
    const auto found = failed_.find(path);
    return found != failed_.end() && base::FileStamp::Of(path) == found->second;
  }

  // Reads the file, remembering a failure under the stamp it had before.
  template <class Read>
  std::shared_ptr<AssetBundle> Open(const std::string& path,
                                    const std::optional<base::FileStamp>& before, Read read) {
    std::shared_ptr<AssetBundle> bundle = engine::Open(path, read);
    if (bundle || !before) {
      failed_.erase(path);
    } else {
      failed_.insert_or_assign(path, *before);
    }
    return bundle;
  }

 private:
  std::unordered_map<std::string, base::FileStamp> failed_;
};

}  // namespace

// Threads that read files, kept from one read to the next: as many as the most reads that were
// ever under way at once, so that no read waits for another, and none pays for a thread's start
// and end. What is still waiting at the end is read before the threads end.
class ReadThreads {
 public:
  ReadThreads() = default;
  ReadThreads(const ReadThreads&) = delete;
  ReadThreads& operator=(const ReadThreads&) = delete;

  ~ReadThreads() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  std::future<ContentPtr> Read(const std::string& path, int64_t max_bytes) {
    std::packaged_task<ContentPtr()> task([path, max_bytes] { return ReadFile(path, max_bytes); });
    std::future<ContentPtr> content = task.get_future();
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(task));
    if (std::ssize(waiting_) > idle_) {
      threads_.emplace_back([this] { Serve(); });
    } else {
      changed_.notify_one();
    }
    return content;
  }

 private:
  void Serve() {
    pthread_setname_np(pthread_self(), "bundle read");
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
      --idle_;
      if (waiting_.empty()) return;
      std::packaged_task<ContentPtr()> task = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;  // guards all below but `changed_`
  std::condition_variable changed_;
  std::deque<std::packaged_task<ContentPtr()>> waiting_;
  std::ptrdiff_t idle_ = 0;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

// The reads under way, each on a reader thread that no other read holds up: their number is the
// loader's to bound.
class BundleReads {
 public:
  std::shared_ptr<AssetBundleRequest> Start(const std::string& path, int64_t max_bytes) {
    const auto request = std::make_shared<AssetBundleRequest>();
    if (base::ProcessState<FailedReads>::Get().Known(path)) {
      reads_.push_back({path, request});  // fails at the next frame's start
    } else {
      reads_.push_back({path, request, base::FileStamp::Of(path), threads_.Read(path, max_bytes)});
    }
    return request;
  }

 private:
  struct Read {
    std::string path;
    std::weak_ptr<AssetBundleRequest> request;
    std::optional<base::FileStamp> before;
    std::future<ContentPtr> content;  // none for a known failure
  };

  static bool Finish(Read& read) {
    if (read.content.valid() && !Application::fast() &&
        read.content.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return false;
    }
    if (const auto request = read.request.lock(); request && read.content.valid()) {
      request->bundle_ = base::ProcessState<FailedReads>::Get().Open(
          read.path, read.before, [&] { return read.content.get(); });
    }
    if (const auto request = read.request.lock()) request->done_ = true;
    return true;
  }

  ReadThreads threads_;
  std::list<Read> reads_;
  FrameHook hook_{FramePhase::kOperations, [this] { reads_.remove_if(&Finish); }};
};

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, int64_t max_bytes) {
  const std::string file = Application::ResolvePath(path);
  FailedReads& failed = base::ProcessState<FailedReads>::Get();
  if (failed.Known(file)) return nullptr;
  return failed.Open(file, base::FileStamp::Of(file), [&] { return ReadFile(file, max_bytes); });
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes,
                                                         const std::string& name) {
  return Open(name, [&] { return std::make_shared<Content>(name, bytes); });
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadFromFileAsync(const std::string& path,
                                                                   int64_t max_bytes) {
  return base::ProcessState<BundleReads>::Get().Start(Application::ResolvePath(path), max_bytes);
}

AssetBundle::AssetBundle(std::shared_ptr<Content> content) : content_(std::move(content)) {
  if (content_->scene) OfferScene(content_);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes,
                                                         const std::string& name,
                                                         uint64_t max_bytes) {
  return Open(name, [&] { return std::make_shared<Content>(name, bytes, max_bytes); });
}

bool AssetBundle::is_scene_bundle() const { return content_ && content_->scene; }

std::vector<Handle<Object>> AssetBundle::LoadAllAssets() {
  if (!content_) return {};
  content_->MakeAll();
  std::vector<Handle<Object>> objects;
  for (const LoadedAsset& asset : content_->made) {
    if (asset.main) objects.push_back(asset.main);
  }
  return objects;
}

Handle<Object> AssetBundle::LoadAsset(std::string_view name) {
  for (const Handle<Object>& object : LoadAllAssets()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

void AssetBundle::Unload(bool destroy_loaded_objects) {
  const ContentPtr content = std::exchange(content_, nullptr);
  if (!content || !destroy_loaded_objects) return;
  for (LoadedAsset& asset : content->made) asset.Destroy();
}

}  // namespace engine
