/*
 * Brings up the asset loader for a test and runs the app's frames until the loader's queues are
 * idle. StartLoader ends in FinishLoading, so it returns with nothing pending.
 */
#include "support/assets/started_loader.h"

#include <algorithm>

#include "assets/loading/asset_loader.h"
#include "assets/loading/loader_manager.h"
#include "base/error.h"
#include "base/files.h"
#include "core/config/system_config.h"

namespace test {
namespace {

constexpr int kMaxFrames = 100000;

bool IsLoading() {
  // Walks the enum's own entries, so the queue of a newly added kind is waited for too.
  return std::ranges::any_of(NamesOf(tz::ResType()).entries(), [](const auto& kind) {
    const auto type = static_cast<tz::ResType>(kind.value);
    return tz::LoaderManager::Instance().GetLoaderQueueByType(type).is_loading;
  });
}

}  // namespace

void StartLoader(TestApp& app, Content& content) {
  content.Install();
  tz::SystemConfig::Init(base::ReadFile(tz::SystemConfig::SyscfgPath()));
  tz::AssetLoader::Init(engine::GameObject::Create("AssetHost").transform(), true,
                        tz::SystemConfig::OutsideResPath(), nullptr);
  tz::GameUIAgent::InitLoadProxy(&tz::AssetLoader::UILoaderUITexture,
                                 &tz::AssetLoader::UILoaderTemplate);
  FinishLoading(app);
}

void FinishLoading(TestApp& app) {
  // Idle queues return without running a frame. The limit turns a load that never ends into an
  // error instead of a hang.
  for (int frames = 0; IsLoading(); ++frames) {
    if (frames == kMaxFrames) base::Throw("the asset loader never came to rest");
    app.RunFrames();
  }
}

}  // namespace test
