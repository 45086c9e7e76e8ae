/*
 * Takes the launcher from the first scene to the game's own code. Start opens the loading screen
 * and loads the configuration; then the cache is checked against the package, the platform's SDK
 * is started where there is one, and the update runs. Most steps are asynchronous and go on from a
 * callback, often the loading bar's completion. Every path that reaches the game goes through
 * UpdateComplete, which closes the loading screen and adds the main component.
 */
#include "launcher/shell.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/config/language_utils.h"
#include "core/config/system_config.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/assets/resource_version.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/object/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "host/platform/pym_sdk_callback.h"
#include "host/platform/pym_sdk_interface_ex.h"
#include "launcher/crash_reporter.h"
#include "launcher/loaders/assembly_loader.h"
#include "launcher/loaders/simple_load_ab_res.h"
#include "launcher/screens/update_confirm_view.h"
#include "launcher/screens/update_view.h"
#include "launcher/update/http_download.h"
#include "launcher/update/install_record.h"
#include "launcher/update/resource_cache.h"
#include "launcher/update/resource_files.h"
#include "launcher/update/update_manager.h"
#include "ui/core/interface_root.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::GameObject;

constexpr int kFrameRate = 45;

}  // namespace

ENGINE_TYPE(Shell, "Vek.TZ.Shell") {}

void LoadFirstScene() {
  engine::SceneManager::Load("First", *engine::Resources::Load<GameObject>("Scenes/First"),
                             engine::LoadSceneMode::Single);
}

engine::Handle<GameObject> Shell::ui_root() { return InterfaceRoot::object(); }

void Shell::Awake() {
  GLog::Info("***********************game_start***********************");
  GLog::Info("read-only data folder: " + Application::streaming_assets_path());
  GLog::Info("writable data folder: " + Application::persistent_data_path());
  GLog::Info(std::string(56, '*'));
  CrashReporter::Configure({.debug_output = false,
                            .handle_exceptions = true,
                            .report_level = engine::Console::Level::kError,
                            .quit_after_report = false});
}

// The order matters: the loading screen picks its logo by language and is laid over the interface
// root, so both must be set before it opens.
void Shell::Start() {
  LanguageUtils::Instance().Init();
  InterfaceRoot::set_object(GameObject::Find("UIRoot"));
  UpdateView::Instance().OpenView();
  // The completion is registered before the routine starts, since the routine's end sends the bar
  // to 1 and the full bar calls it.
  UpdateView::Instance().SetUpdateState(
      UpdateState::InitConfig, [self = engine::Handle(this)] { self->OnSysCfgComplete(); }, 0, 0);
  // The end of loading only raises the target, so OnSysCfgComplete follows once the bar has
  // climbed.
  StartRoutine(SystemConfig::AsyncLoadCfg([] { UpdateView::Instance().SetProgress(1, false); }));
}

void Shell::OnSysCfgComplete() {
  UpdateView::Instance().ShowPlatformInfo();
  HttpDownload::Instance().Init(this);
  SimpleLoadAbRes::Instance().Init(this, SystemConfig::OutsideResPath());
  SetGameParam();
  try {
    // The versions are compared first, as that may remove the whole cache and settle what
    // CheckCache would look at. If either throws, the start ends here and no update begins.
    DelOldRes();
    CheckCache();
  } catch (const std::exception& error) {  // old files would hide the package's newer ones
    return Application::Fail(fmt::format("cannot remove the outdated cache: {}", error.what()));
  }
  GameInitComplete();
}

void Shell::SetGameParam() {
  engine::Device::Get().never_sleep = true;
  Application::set_target_frame_rate(kFrameRate);
  Application::set_run_in_background(true);
}

void Shell::DelOldRes() {
  const std::string inside =
      ReadVersion(fmt::format("{0}!assets/{1}", Application::data_path(), kVersionFile));
  const std::string outside = ReadVersion(ResourceCache::PathOf(kVersionFile));
  // Without a version in the package there is nothing to compare with, and the cache stays.
  if (inside.empty()) return;
  const auto number = [](const std::string& version) {
    // A version that cannot be read as a number counts as 0, and so as older than any positive
    // one.
    return engine::ResourceVersionNumber(version).value_or(0);
  };

  // No update to the package's own version, or an older one, will ever be finished.
  const std::optional<std::string> unfinished = ResourceCache::UnfinishedVersion();
  // With package version 5, an unfinished update to 4 or 5 removes the cache, while one to 6 goes
  // on to the next test.
  if (unfinished && number(*unfinished) <= number(inside)) return ResourceCache::Delete();

  if (outside.empty()) return;
  GLog::Info(fmt::format("insideversion = {0}, outsideversion = {1}", inside, outside));
  // With package version 5, a cache at 4 is removed, and one at 5 or 6 is kept.
  if (number(outside) < number(inside)) ResourceCache::Delete();
}

// The update fetches again what the cache lacks. Where none runs, the cache goes as a whole, so
// that the game runs on the package's own release rather than on a mix of two.
void Shell::CheckCache() {
  if (InstallRecord::Check().empty()) return;
  // This is the reverse of the test by which CheckUpdate skips the update. Change them together,
  // or an incomplete cache could be kept with no update to complete it.
  if (SystemConfig::AppUpdate() && !engine::Device::Get().is_editor) return;
  GLog::Warning("the cache was dropped, as no update will make it whole again");
  ResourceCache::Delete();
}

void Shell::GameInitComplete() {
  if (!SystemConfig::isPymPlatform()) return CheckUpdate();
  if (!CheckObbExit()) {
    // Both ways out of this dialog quit: the button through the action given here, and closing it
    // through ConfirmOrQuit.
    return UpdateConfirmView::ConfirmOrQuit("The obb is not find", "ERROR",
                                            [] { Application::Quit(); });
  }
  PymSdkCallback::InitCallback();
  PymSdkInterfaceEx& sdk = PymSdkInterfaceEx::Instance();
  // The handlers are set before SdkInit, so that they are in place whenever the SDK answers. Its
  // success asks for the configuration, whose arrival leads on to CheckUpdate.
  sdk.OnInitSuc = [] { PymSdkInterfaceEx::Instance().LoadAppConfig(true); };
  sdk.OnLoadAppConfigSuc = [self = engine::Handle(this)](const std::string& message) {
    self->OnLoadAppConfigSuc(message);
  };
  sdk.SdkInit();
}

bool Shell::CheckObbExit() {
  // A package without an obb has nothing to look for and passes.
  if (!SystemConfig::IsObbPackage()) return true;
  const std::string folder = PymSdkInterfaceEx::Instance().GetObbDir();
  engine::Console::Log("obbDir -->> " + folder);
  if (folder.empty()) return false;
  const engine::AppInfo& info = Application::info();
  const fs::path file =
      fs::path(folder) / fmt::format("main.{0}.{1}", info.version, info.identifier);
  engine::Console::Log("obbFilePath -->> " + file.string());
  std::error_code ignored;
  // With the error code, a path that cannot be examined gives false and not an exception, and so
  // counts as missing.
  return fs::is_regular_file(file, ignored);
}

void Shell::OnLoadAppConfigSuc(const std::string& message) {
  // The message has to be taken in first, because the remote path is then read out of that
  // configuration.
  SystemConfig::InitAppConfig(message);
  SystemConfig::SetRemoteResPath(
      SystemConfig::GetAppCfg("rawString", std::vector<std::string>{"Update", "bundleURL"}));
  CheckUpdate();
}

void Shell::CheckUpdate() {
  if (std::exchange(update_begun_, true)) return;  // the SDK may send its configuration again
  if (!SystemConfig::AppUpdate() || engine::Device::Get().is_editor) return UpdateComplete();

  const engine::Handle self(this);
  const engine::Handle<UpdateView> view = UpdateView::Instance();
  // The bar waits at 0.99 with a target of 0. If there is nothing to download, only the last
  // hundredth is left to climb when the update ends.
  view->SetUpdateState(
      UpdateState::CheckVersion, [self] { self->OnBarFull(); }, 0, 0.99f);
  UpdateManager::Instance().OnStart(
      [self] { self->OnUpdateEnded(); },
      [view](const std::string& version) {
        view->SetVersion(version);
        // The version moves the bar back to 0 for the download but keeps the current completion,
        // so a full bar still leads to OnBarFull.
        view->SetUpdateState(UpdateState::UpdateBundle, view->GetCurCallBack(), 0, 0);
      },
      [view](float bytes_done, float bytes_in_all, int files_done, int file_count) {
        view->SetProgress(bytes_done, bytes_in_all, files_done, file_count);
      });
}

// The bar and the update finish in either order: downloaded bytes can fill the bar while the
// update still has work to do. Each side records its end, and the later one goes on to the game.
void Shell::OnBarFull() {
  bar_full_ = true;
  if (update_ended_) UpdateComplete();
}

void Shell::OnUpdateEnded() {
  // A repeated report is ignored, so the game is not started twice.
  if (std::exchange(update_ended_, true)) return;
  // If the bar is not full yet, it is sent to 1, and OnBarFull finishes the start when it gets
  // there.
  bar_full_ ? UpdateComplete() : UpdateView::Instance().SetProgress(1, false);
}

void Shell::UpdateComplete() {
  // The loading screen is destroyed with its instance, so nothing after this may rely on the view.
  UpdateView::Instance().CloseView(true);
  GLog::Info("GameInit Update Complete");
  LoadGameStart();
}

void Shell::LoadGameStart() {
  AssemblyLoader& code = AssemblyLoader::Instance();
  // The assemblies are set up before a type is looked up in them by name.
  code.InitAssemblyForiOS();
  // The game's entry is a component on the shell's own object, and is added only if the type is
  // found.
  if (const engine::Type* const main = code.GetDefType("Vek.TZ.Main"))
    game_object().AddComponent(*main);
}

}  // namespace tz
