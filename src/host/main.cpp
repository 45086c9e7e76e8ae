/*
 * Brings the game up in stages and then drives its services from the engine's callbacks. StartGame
 * creates the script interpreter and the asset loader, whose ready callback is StartPreLoad. That
 * step fetches the script bundles when scripts come from bundles, and GameModuleInit then runs the
 * scripts and hands their configuration to the native services. A stage that cannot go on ends in
 * Application::Fail and never reaches GameModuleInit. The services are singletons, so the order of
 * calls here is what ties them together.
 */
#include "host/main.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "assets/loading/asset_loader.h"
#include "assets/sound/audio_manager.h"
#include "base/error.h"
#include "base/text.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/models/sequences/active_manager.h"
#include "battle/view/camera/camera_manager.h"
#include "battle/view/entity_render.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "core/config/resource_path.h"
#include "core/config/system_config.h"
#include "core/frame/main_driver.h"
#include "core/frame/tz_timer.h"
#include "core/frame/utils_pipline.h"
#include "core/io/file_utils.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/device/console.h"
#include "engine/device/stored_file.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "host/debug/gui_debug.h"
#include "host/debug/mono_net_ping.h"
#include "host/game_utils.h"
#include "host/lua_manager.h"
#include "host/platform/sdk_callback.h"
#include "net/game_net_work.h"
#include "ui/core/interface_root.h"
#include "ui/core/ui_root.h"

namespace tz {
namespace {

using engine::AssetBundleManifest;
using engine::Time;

constexpr int kKeptLogFiles = 3;

// The loader's names of the bundles that the script manifest lists; nothing without that manifest.
std::optional<std::vector<std::string>> ListScriptBundles(const std::string& manifest_path) {
  // An empty optional means that the manifest could not be read. A manifest that lists nothing
  // gives an empty vector instead, which StartPreLoad does not treat as a failure.
  const auto bundle = engine::AssetBundle::LoadFromFile(manifest_path);
  if (!bundle) return std::nullopt;
  std::optional<std::vector<std::string>> names;
  if (const auto manifest =
          bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kObjectName)) {
    names.emplace();
    for (const std::string& file : manifest->GetAllAssetBundles()) {
      // "battle.ab" becomes "luascripts.battle". Each name is a string of its own, so the list
      // outlives the unloading of the manifest's bundle below.
      names->push_back(fmt::format("luascripts.{0}", base::ReplaceAll(file, ".ab", "")));
    }
  }
  bundle->Unload(true);
  return names;
}

// The game never runs without its scripts. A bundle in the cache that looked whole at the start but
// cannot be loaded is set aside, so that the next start's update fetches it again.
bool RefuseScripts(const AssetLoader::AssetList& bundles) {
  // Only the first bundle that is not in the pool is handled. If several are broken, one start
  // sets aside one of them.
  const auto broken =
      std::ranges::find_if(bundles, [](const auto& bundle) { return !bundle->IsInPool(); });
  if (broken == bundles.end()) return false;
  const std::string path = LocateResource(SystemConfig::OutsideResPath(), (*broken)->ab_name);
  std::string reason = "cannot load the script bundle " + path;
  // The added slash keeps a sibling folder from matching: with the root "/data/res", the path
  // "/data/res2/a" is left alone. A file outside the cache is reported but not moved.
  if (!path.empty() && path.starts_with(SystemConfig::OutsideResPath() + "/")) {
    try {
      engine::stored_file::MoveAside(path);
      reason += "; it was set aside";
    } catch (const base::Error& error) {
      // A failed move only lengthens the message, so Fail below is reached either way.
      reason += fmt::format("; {}", error.what());
    }
  }
  engine::Application::Fail(reason);
  return true;
}

}  // namespace

ENGINE_TYPE(Main, "Vek.TZ.Main") {}

void Main::Start() {
  GLog::Info("=====>> Main Start <<=====");
  StartGame();
}

// The interpreter must exist before GameModuleInit runs: without one LuaManager skips each script
// silently, and the game would come up with no scripts and no error.
void Main::StartGame() {
  ConnectWorldToEngine();
  InterfaceRoot::object()->AddComponent<UIRoot>();
  // The debug components are left out only when both conditions hold, a Release type and the Wlan
  // web. A Release build on another web still gets them.
  if (SystemConfig::CurAppType() != AppType::Release || SystemConfig::CurAppWeb() != AppWeb::Wlan) {
    game_object().AddComponent<MonoNetPing>();
    game_object().AddComponent<GUIDebug>();
  }
  LuaManager::Instance().Init();

  const bool from_bundles = SystemConfig::IsResFromAB();
  AssetLoader::Init(this, from_bundles,
                    from_bundles ? SystemConfig::OutsideResPath() : "Assets/_Assets/",
                    &StartPreLoad);

  // A file in the folder's place is set aside.
  engine::Guarded([] {
    engine::stored_file::ClearWay(engine::Application::persistent_data_path(),
                                  SystemConfig::DownPath() + "/");
  });
  FileUtils::Delete(SystemConfig::DownPath(), std::nullopt, true);
  FileUtils::CreateDirectory(SystemConfig::DownPath());
}

void Main::StartPreLoad() {
  if (!SystemConfig::IsLuaFromAb()) return GameModuleInit();

  const std::string path = SystemConfig::GetLoaclResUrl("luascripts/luascripts");
  const std::optional<std::vector<std::string>> bundles = ListScriptBundles(path);
  // Without the manifest there is no list to load, so the start ends here and no script runs.
  if (!bundles) return engine::Application::Fail("cannot load the script manifest " + path);

  // The bundles stay in the loader's registry, where `require` finds them.
  AssetLoader::LoadResource(*bundles, ResType::BATCH, [](const auto& loaded) {
    if (!loaded || !RefuseScripts(*loaded)) GameModuleInit();
  });
}

// The order matters. Start reads GameMain.ActiveConfig, which is nil until then, so ActiveManager
// must come after it. Errors inside the scripts are logged and passed over, but Start throws when
// an entry has the wrong kind, such as a number in GameMain.Update, and the steps below it are
// then skipped.
void Main::GameModuleInit() {
  LuaManager::Instance().OnInit();
  LuaManager::Instance().Start();
  ActiveManager::Instance().Init(LuaManager::Instance().LuaActiveConfig());
  SdkCallback::InitCallback();
  GameUtils::InitUIComponent();
  GameUIAgent::InitLoadProxy(&AssetLoader::UILoaderUITexture, &AssetLoader::UILoaderTemplate);
}

void Main::FixedUpdate() {
  LuaManager::Instance().FixedUpdate();
  ReflorRender::Process(Time::fixed_time(), Time::fixed_delta_time());
}

// The scripts' Update passes its errors on, so a failing one costs that frame the pipeline,
// driver, timer and collector steps, while sound, camera, entities and network have already run.
// The collector comes last, after the frame's script work.
void Main::Update() {
  const float time = Time::time();
  const float tick = Time::smooth_delta_time();
  AudioManager::Instance().Render(time, tick);
  CameraManager::Instance().Render(time, tick);
  EntityRender::Render(time, tick);
  GameNetWork::Instance().Update();
  LuaManager::Instance().Update();
  UtilsPipline::Instance().Update(time, tick);
  MainDriver::Instance().Update();
  TzTimer::Instance().Update(time, tick);
  LuaManager::Instance().StepCollector();
}

void Main::LateUpdate() { EntityRender::LateRender(); }

// The scripts go first because an error in GameMain.Destroy is written through GLog, which the
// next line releases.
void Main::OnApplicationQuit() {
  LuaManager::Instance().Quit();
  GLog::ReleaseLog();
  GLog::ClearLogFile(kKeptLogFiles);
}

void Main::OnDestroy() { GameNetWork::Instance().Close(); }

}  // namespace tz
