// SceneManager's loading of the scenes that open bundles hold.

#include "base/error.h"
#include "base/process_state.h"
#include "engine/assets/bundle_content.h"
#include "engine/device/console.h"
#include "engine/frame_hook.h"
#include "engine/scene/scene_manager.h"

namespace engine {

// Start only queues a load, and the frame hook carries it out, so the caller holds its SceneLoad
// before any scene changes. An offer is a weak pointer and keeps no bundle's content alive; a
// pending load does.
class SceneLoads {
 public:
  static SceneLoads& Get() { return base::ProcessState<SceneLoads>::Get(); }

  void Offer(const std::shared_ptr<AssetBundle::Content>& content) {
    // Clears out the closed bundles here, so that the list does not grow with each one ever
    // opened.
    std::erase_if(offered_, [](const auto& offer) { return offer.expired(); });
    offered_.push_back(content);
  }

  std::shared_ptr<SceneLoad> Start(std::string_view name, LoadSceneMode mode) {
    // From the newest, so that of two open bundles with a scene of this name the later offer wins.
    for (auto offer = offered_.rbegin(); offer != offered_.rend(); ++offer) {
      const auto content = offer->lock();
      if (!content || content->scene->object_name() != name) continue;
      return pending_.emplace_back(Pending{content, mode, std::make_shared<SceneLoad>()}).load;
    }
    Console::Error(fmt::format("cannot load the scene \"{}\": no open bundle holds it", name));
    return nullptr;
  }

 private:
  struct Pending {
    std::shared_ptr<AssetBundle::Content> content;  // the bundle may be closed meanwhile
    LoadSceneMode mode;
    std::shared_ptr<SceneLoad> load;
  };

  void FinishAll() {
    // The list is emptied first, as entering a scene may start another load. That one joins the
    // fresh list and waits for the next run, and the loop's own list does not change under it.
    for (const Pending& pending : std::exchange(pending_, {})) {
      if (!pending.load->cancelled_) {
        pending.load->succeeded_ = Guarded([&] { Finish(pending); });
      }
      // Set for a cancelled load too, whose succeeded_ is left as it was.
      pending.load->done_ = true;
    }
  }

  // What the scene has written in place stays, until it is unloaded as unused.
  static void Finish(const Pending& pending) {
    const Handle<GameObject> content =
        pending.content->Make(*pending.content->scene).main.As<GameObject>();
    SceneManager::Load(content->name(), *content, pending.mode);
    DestroyImmediate(content);
  }

  std::vector<std::weak_ptr<AssetBundle::Content>> offered_;
  std::vector<Pending> pending_;
  FrameHook hook_{FramePhase::kOperations, [this] { FinishAll(); }};
};

void OfferScene(const std::shared_ptr<AssetBundle::Content>& content) {
  SceneLoads::Get().Offer(content);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadSceneMode mode) {
  return SceneLoads::Get().Start(name, mode);
}

}  // namespace engine
