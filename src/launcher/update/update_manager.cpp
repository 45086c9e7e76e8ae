/*
 * Compares the local resource version with the server's and downloads what is needed before the
 * game is entered. OnStart stores the callbacks and OnInit starts StartUpdate, which passes the
 * list made from both manifests to OfferDownload. BeginRemoteDownload then fills the HttpDownload
 * queue, FileHandler installs each finished file, and EndRemoteDownload records the release and
 * enters the game. Meanwhile Update calls OnInit every few seconds, and check_started_ decides
 * whether that starts a new check. remote_ must stay filled from the end of the check until the
 * record is written.
 */
#include "launcher/update/update_manager.h"

#include "base/error.h"
#include "base/text.h"
#include "core/config/language_utils.h"
#include "core/config/system_config.h"
#include "core/io/file_utils.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/resource_version.h"
#include "engine/device/console.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/web/web_request.h"
#include "launcher/screens/update_confirm_view.h"
#include "launcher/update/http_download.h"
#include "launcher/update/install_record.h"
#include "launcher/update/resource_cache.h"
#include "launcher/update/resource_files.h"

namespace tz {
namespace {

using engine::AssetBundle;
using engine::NetworkReachability;
using engine::Routine;

constexpr float kWatchSeconds = 5;
constexpr char kNoNetwork[] = "信号中断,请检查网络!";

NetworkReachability Reachability() { return engine::Device::Get().reachability; }

// Takes the address by value, because the coroutine uses it again after the wait, when a caller's
// string may be gone. `body` must outlive the wait and is written only on success.
Routine Fetch(std::string url, std::string* body) {
  const auto request = engine::WebRequest::Get(
      url, {.max_bytes = kLargestIndexFile, .idle_seconds = HttpDownload::kStallSeconds});
  co_await engine::Finished(*request);
  if (request->failed()) base::Throw("{}:{}", request->error(), url);
  *body = request->data();
}

// The dependency manifest has no digest to be checked by, but a bundle has checksums of its own.
void RequireDependencyManifest(const std::string& path) {
  using Manifest = engine::AssetBundleManifest;
  const auto bundle = AssetBundle::LoadFromFile(path);
  // The throw leaves FileHandler before it reaches Install, so a file without a manifest does not
  // get into the cache.
  if (!bundle || !bundle->LoadAsset<Manifest>(Manifest::kObjectName)) {
    base::Throw("{} holds no dependency manifest", path);
  }
  bundle->Unload(true);
}

}  // namespace

ENGINE_TYPE(UpdateManager, "Vek.TZ.UpdateManager") {}

// The handle is tested at the time of the call, so a late answer from the queue or a dialog does
// nothing once the component is gone. std::invoke lets `member` be a member function or a lambda
// that takes the manager first.
template <class Member>
auto UpdateManager::Weakly(Member member) {
  return [self = engine::Handle(this), member](const auto&... arguments) {
    if (self) std::invoke(member, *self, arguments...);
  };
}

void UpdateManager::OnStart(base::Action enter_game, StartHandler start_update,
                            ProgressHandler progress) {
  enter_game_ = std::move(enter_game);
  start_update_ = std::move(start_update);
  progress_ = std::move(progress);
  // While a download runs the flag stays as it is, so a second OnStart replaces the callbacks
  // without starting a second check.
  if (!downloading_) check_started_ = false;
  OnInit();
  watching_ = true;
}

void UpdateManager::OnInit() {
  // The watch calls this again and again; an open dialog holds it back, so that questions do not
  // pile up on one the player has yet to answer.
  if (UpdateConfirmView::Instance().IsOpen()) return;
  if (SystemConfig::RemoteResPath().empty()) {
    return UpdateConfirmView::ConfirmOrQuit(kNoNetwork, "确定",
                                            [] { engine::Application::Quit(); });
  }
  if (check_started_) return;
  if (Reachability() == NetworkReachability::NotReachable) {
    return UpdateConfirmView::ConfirmOrQuit(kNoNetwork, "重连", nullptr);  // the watch tries again
  }
  check_started_ = true;
  // Ends a check left from an earlier OnStart, which cleared check_started_. Otherwise two checks
  // could both reach OfferDownload.
  StopRoutine(check_);
  check_ = StartRoutine(StartUpdate());
}

void UpdateManager::Update() {
  if (!watching_) return;
  watch_time_ += engine::Time::smooth_delta_time();
  if (watch_time_ <= kWatchSeconds) return;
  // Subtracting, instead of setting to zero, keeps the excess: 5.02 s leaves 0.02 s for the next
  // round.
  watch_time_ -= kWatchSeconds;
  OnInit();
  if (downloading_) WatchNetwork();
}

void UpdateManager::WatchNetwork() {
  const NetworkReachability now = Reachability();
  // Without a network the first test fails, net_state_ keeps its value and each round asks again.
  // With one, the exchange stores the current kind and returns if it is unchanged, so a switch
  // between two kinds of network also asks, but once.
  if (now != NetworkReachability::NotReachable && std::exchange(net_state_, now) == now) return;
  GLog::Info("[bad network,we have to pause downloading]");
  HttpDownload::Instance().AskToReconnect(kNoNetwork);
}

void UpdateManager::OnDestroy() {
  enter_game_ = nullptr;
  start_update_ = nullptr;
  progress_ = nullptr;
}

int UpdateManager::VersionToNum(std::string_view version) {
  const std::optional<int32_t> number = engine::ResourceVersionNumber(version);
  if (!number) base::Throw("\"{}\" is no resource version", version);
  return *number;
}

Routine UpdateManager::LoadLoaclVersionInfo(Release* local) {
  const auto read =
      AssetBundle::LoadFromFileAsync(SystemConfig::GetLoaclResUrl(kVersionFile), kLargestIndexFile);
  co_await engine::Finished(*read);
  local->version = VersionText(read->asset_bundle());
  // A missing or malformed local version is no error here: the text becomes "0", and the
  // configured resource version stays as it was.
  if (engine::ResourceVersionNumber(local->version)) {
    SystemConfig::SetResVersion(local->version);
  } else {
    local->version = "0";
  }
}

Routine UpdateManager::LoadRemoteVersionInfo(Release* remote) {
  const std::string url = GetRemoteResUrl(kVersionFile);
  // The bytes are kept as fetched, because SaveVersionInfo later records the bundle itself and not
  // the text read from it.
  co_await Fetch(url, &remote->version_bundle);
  remote->version = VersionText(AssetBundle::LoadFromMemory(remote->version_bundle, url));
  // Stopping here means that each later VersionToNum(remote.version) has a number to return.
  if (!engine::ResourceVersionNumber(remote->version)) base::Throw("no valid version:{}", url);
}

Routine UpdateManager::LoadLoaclBuildInfo(Release* local) {
  const auto read = AssetBundle::LoadFromFileAsync(SystemConfig::GetLoaclResUrl(kBuildInfoFile),
                                                   kLargestIndexFile);
  co_await engine::Finished(*read);
  // A local manifest that cannot be parsed does not stop the update: `manifest` keeps its empty
  // default and the check goes on.
  try {
    local->manifest = GetBuildInfo(FirstText(read->asset_bundle()));
  } catch (const base::Error& error) {
    GLog::Warning(fmt::format("the local manifest counts as empty: {}", error.what()));
  }
}

Routine UpdateManager::LoadRemoteBuildInfo(Release* remote) {
  // The version names the folder, so LoadRemoteVersionInfo must have finished first.
  const std::string url = GetRemoteResUrl(fmt::format("v{0}/{1}", remote->version, kBuildInfoFile));
  co_await Fetch(url, &remote->manifest_bundle);
  remote->manifest = ReadBuildInfo(remote->manifest_bundle, url);
  // With an empty manifest there would be nothing to list, and OfferDownload would go straight on
  // to record the version with just the dependency file fetched.
  if (remote->manifest.empty()) base::Throw("the build manifest lists nothing:{}", url);
}

Routine UpdateManager::StartUpdate() {
  // Both live in the coroutine's frame, so the pointers given to the loaders stay valid across
  // each co_await.
  Release local, remote;
  bool is_newer = false;
  try {
    co_await LoadLoaclVersionInfo(&local);
    co_await LoadRemoteVersionInfo(&remote);
    // Files that the cache lacks are fetched again, from the server's release when it is the
    // cache's own or newer; an older one cannot make the cache whole.
    std::set<std::string> lacking = InstallRecord::Lacking();
    // Without an unfinished update value_or gives the server's own version, and the first test is
    // false. The second needs a missing file and an older server: local number 7 against 6 gives
    // the cache up, while 7 against 7 keeps it for repair.
    if (ResourceCache::UnfinishedVersion().value_or(remote.version) != remote.version ||
        (!lacking.empty() && VersionToNum(remote.version) < VersionToNum(local.version))) {
      GLog::Info("the cache holds part of an update that the server no longer offers");
      ResourceCache::Delete();
      // What the cache lacked no longer matters once it is deleted, and the version read before
      // may have come from it, so both are renewed before the comparison below.
      lacking.clear();
      co_await LoadLoaclVersionInfo(&local);
    }
    GLog::Info(
        fmt::format("serverVersion = {0}, localVersion = {1}", remote.version, local.version));
    // Missing files call for a download even between equal versions: 7 against 7 with one file
    // lacking is still true.
    is_newer = VersionToNum(local.version) < VersionToNum(remote.version) || !lacking.empty();
    if (is_newer) {
      // The starting point for WatchNetwork. A value left from earlier could look like a switch of
      // network and interrupt the new download.
      net_state_ = Reachability();
      co_await LoadLoaclBuildInfo(&local);
      // Missing files are struck from the local manifest, so that they do not count as held when
      // the download list is made.
      std::erase_if(local.manifest,
                    [&](const BuildInfo& file) { return lacking.contains(file.Name); });
      co_await LoadRemoteBuildInfo(&remote);
    }
  } catch (const std::exception& error) {
    GLog::Error(error.what(), true);
    // Without this OnInit would return early when the dialog's button calls it, and no new check
    // would start.
    check_started_ = false;
    UpdateConfirmView::ConfirmOrQuit(kNoNetwork, "重连", Weakly(&UpdateManager::OnInit));
    co_return;
  }
  if (!is_newer) co_return enter_game_();

  // The download outlives this routine, and FileHandler and SaveVersionInfo read the release from
  // the member. After the move only remote_ may be used, as it is in the two lines below.
  remote_ = std::move(remote);
  SystemConfig::SetResVersion(remote_.version);
  OfferDownload(local.version, CreateDownloadList(local.manifest, remote_.manifest));
}

void UpdateManager::CheckIsNeedUpdate(base::Callback<void(bool)> allow_enter_game) {
  StartRoutine(CheckUpdate(std::move(allow_enter_game)));
}

// Works on releases of its own and leaves remote_ and check_started_ alone. It can still change
// the configured resource version, through LoadLoaclVersionInfo.
Routine UpdateManager::CheckUpdate(base::Callback<void(bool)> allow_enter_game) {
  Release local, remote;
  bool up_to_date = false;
  try {
    co_await LoadLoaclVersionInfo(&local);
    co_await LoadRemoteVersionInfo(&remote);
    GLog::Info(fmt::format("check update -> serverVersion = {0}, localVersion = {1}",
                           remote.version, local.version));
    up_to_date = VersionToNum(local.version) >= VersionToNum(remote.version) &&
                 InstallRecord::Lacking().empty();
  } catch (const base::Error& error) {
    GLog::Error(error.what(), true);
  }
  // Also reached after a caught error, with the flag still false, so the caller is not left
  // waiting for an answer.
  allow_enter_game(up_to_date);
}

void UpdateManager::OfferDownload(const std::string& local_version, BuildManifest files) {
  bytes_in_all_ = 0;
  // The dependency file has no listed size and is not part of this sum.
  for (const BuildInfo& file : files) bytes_in_all_ += file.Size;
  // There is nothing to ask the player, but the queue still has to fetch the dependency file and
  // lead to the record of the new version.
  if (files.empty()) return BeginRemoteDownload(files);

  if (UpdateConfirmView::Instance().IsOpen()) {
    check_started_ = false;  // the question would be dropped; the watch comes back to it
    return;
  }
  // An exception from the script's handler stops here, so the question below is still asked.
  engine::Guarded([&] { start_update_(local_version); });
  // The placeholder is replaced as plain text, because {0:N1} is not a format that fmt
  // understands.
  const std::string question = LanguageUtils::Instance().GetWord("你有 {0:N1} M 资源需要热更!");
  UpdateConfirmView::ConfirmOrQuit(
      base::ReplaceAll(question, "{0:N1}", FormatMegabytes(static_cast<double>(bytes_in_all_))),
      "确定",
      Weakly([files = std::move(files)](UpdateManager& self) { self.BeginRemoteDownload(files); }));
}

void UpdateManager::BeginRemoteDownload(const BuildManifest& files) {
  HttpDownload& queue = HttpDownload::Instance();
  // Holds what both kinds of task share. Listed files then get a digest, progress reports and
  // their own size as the limit; the dependency file keeps kLargestIndexFile.
  const auto task_for = [&](const std::string& name) {
    return DownloadTask{.Name = name,
                        .Url = VersionedUrl(remote_.version, name),
                        .FilePath = fmt::format("{0}/{1}", SystemConfig::DownPath(), name),
                        .CompleteFunc = Weakly(&UpdateManager::FileHandler),
                        .max_bytes = kLargestIndexFile};
  };
  for (const BuildInfo& file : files) {
    DownloadTask task = task_for(file.Name);
    task.Md5 = file.Md5;
    task.Size = task.max_bytes = file.Size;
    task.Progress = Weakly(
        [](UpdateManager& self, float bytes, const auto&...) { self.ReportProgress(bytes); });
    queue.AddDownloadQueue(std::move(task));
  }
  queue.AddDownloadQueue(task_for(kDependencyFile));

  bytes_done_ = files_done_ = 0;
  // One more for the dependency file: three listed files give 4, and an empty list gives 1.
  file_count_ = static_cast<int>(files.size()) + 1;
  // Set before the queue starts, because EndRemoteDownload does nothing unless downloading_ is
  // true.
  downloading_ = check_started_ = true;
  queue.StartDownloadTask(Weakly(&UpdateManager::EndRemoteDownload),
                          Weakly([](UpdateManager& self) {
                            // Once until a file gets through: each retry meets the same cause,
                            // which the queue names.
                            if (!std::exchange(self.tries_used_up_, true)) {
                              GLog::Error("a file of the update has used up its tries");
                            }
                            HttpDownload::Instance().AskToReconnect(kNoNetwork);
                          }));
}

// Checks, installs and only then counts, so a throw from the first two steps leaves the totals and
// tries_used_up_ untouched.
void UpdateManager::FileHandler(const DownloadTask& task) {
  if (task.Name == kDependencyFile) RequireDependencyManifest(task.FilePath);
  ResourceCache::Install(task.FilePath, task.Name, remote_.version, task.Md5);
  tries_used_up_ = false;
  bytes_done_ += task.Size;
  ++files_done_;
  // Zero, because this file's bytes are in bytes_done_ by now and would otherwise count twice.
  ReportProgress(0);
}

// A script's failing handler must not fail the download.
void UpdateManager::ReportProgress(float bytes_in_transfer) const {
  engine::Guarded([&] {
    progress_(static_cast<float>(bytes_done_) + bytes_in_transfer,
              static_cast<float>(bytes_in_all_), files_done_, file_count_);
  });
}

void UpdateManager::EndRemoteDownload() {
  // A repeated call must neither record the emptied remote_ nor enter the game a second time.
  if (!downloading_) return;
  UpdateConfirmView::Instance().CloseView(true);  // the watch may have asked during the last file
  try {
    SaveVersionInfo();
  } catch (const std::exception& error) {
    GLog::Error(error.what(), true);
    // downloading_ and remote_ are left as they are, so that a later call can try the record
    // again.
    return HttpDownload::Instance().AskToReconnect(kNoNetwork);
  }
  watching_ = downloading_ = false;
  remote_ = {};
  // The files are installed and recorded by now, so a failed deletion is caught and the game is
  // entered all the same.
  engine::Guarded([] { FileUtils::Delete(SystemConfig::DownPath(), std::nullopt, true); });
  enter_game_();
}

void UpdateManager::SaveVersionInfo() const {
  ResourceCache::Record(remote_.manifest_bundle, remote_.version_bundle);
}

}  // namespace tz
