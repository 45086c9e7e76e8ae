#include "engine/assets/asset_bundle.h"

#include <future>
#include <list>

#include "base/error.h"
#include "base/files.h"
#include "base/process_state.h"
#include "engine/application.h"
#include "engine/assets/bundle_content.h"
#include "engine/device/console.h"
#include "engine/frame_hook.h"

namespace engine {
namespace {

using ContentPtr = std::shared_ptr<AssetBundle::Content>;

ContentPtr ReadFile(const std::string& path) {
  return std::make_shared<AssetBundle::Content>(path, base::ReadFile(path));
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

}  // namespace

// The reads under way, each on a thread of its own: their number is the loader's to bound.
class BundleReads {
 public:
  std::shared_ptr<AssetBundleRequest> Start(const std::string& path) {
    const auto request = std::make_shared<AssetBundleRequest>();
    reads_.push_back({path, request, std::async(std::launch::async, &ReadFile, path)});
    return request;
  }

 private:
  struct Read {
    std::string path;
    std::weak_ptr<AssetBundleRequest> request;
    std::future<ContentPtr> content;
  };

  static bool Finish(Read& read) {
    if (!Application::fast() &&
        read.content.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return false;
    }
    if (const auto request = read.request.lock()) {
      request->bundle_ = Open(read.path, [&] { return read.content.get(); });
      request->done_ = true;
    }
    return true;
  }

  std::list<Read> reads_;
  FrameHook hook_{FramePhase::kOperations, [this] { reads_.remove_if(&Finish); }};
};

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  const std::string file = Application::ResolvePath(path);
  return Open(file, [&] { return ReadFile(file); });
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes,
                                                         const std::string& name) {
  return Open(name, [&] { return std::make_shared<Content>(name, bytes); });
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  return base::ProcessState<BundleReads>::Get().Start(Application::ResolvePath(path));
}

AssetBundle::AssetBundle(std::shared_ptr<Content> content) : content_(std::move(content)) {
  if (content_->scene) OfferScene(content_);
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
