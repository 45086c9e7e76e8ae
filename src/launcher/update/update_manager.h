#pragma once

#include <string>

#include "base/callback.h"
#include "core/mono_singleton.h"
#include "engine/device/device.h"
#include "launcher/update/build_info.h"

namespace tz {

struct DownloadTask;

// Brings the cache up to the resource server's version, when that is newer. The version is recorded
// last, so an update that is cut short at any point is taken up again at the next start.
class UpdateManager final : public MonoSingleton<UpdateManager> {
  ENGINE_OBJECT(UpdateManager, engine::Component)

 public:
  using StartHandler = base::Callback<void(const std::string& local_version)>;
  using ProgressHandler =
      base::Callback<void(float bytes_done, float bytes_in_all, int files_done, int file_count)>;

  // Starts the check and the network watch. `start_update` comes before the player is asked, and
  // `enter_game` once nothing is left to do.
  void OnStart(base::Action enter_game, StartHandler start_update, ProgressHandler progress);

  // Starts the check unless it has been started, or asks for the network.
  void OnInit();

  // Only compares. Answers true when the device is up to date, and false when it cannot tell.
  void CheckIsNeedUpdate(base::Callback<void(bool)> allow_enter_game);

  static int VersionToNum(std::string_view version);  // throws for a malformed one

  // From the player's consent to the end of the download.
  bool start_download() const { return downloading_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // One side's version and manifest. The bundles are the server's, as fetched.
  struct Release {
    std::string version;
    BuildManifest manifest;
    std::string version_bundle;
    std::string manifest_bundle;
  };

  // These throw when the server's side cannot be had.
  static engine::Routine LoadLoaclVersionInfo(Release* local);
  static engine::Routine LoadRemoteVersionInfo(Release* remote);
  static engine::Routine LoadLoaclBuildInfo(Release* local);
  static engine::Routine LoadRemoteBuildInfo(Release* remote);

  engine::Routine StartUpdate();
  engine::Routine CheckUpdate(base::Callback<void(bool)> allow_enter_game);
  void WatchNetwork();

  void OfferDownload(const std::string& local_version, BuildManifest files);
  void BeginRemoteDownload(const BuildManifest& files);
  void FileHandler(const DownloadTask& task);
  void ReportProgress(float bytes_in_transfer) const;
  void EndRemoteDownload();
  void SaveVersionInfo() const;

  // A callback that calls a member for as long as this component lives.
  template <class Member>
  auto Weakly(Member member);

  base::Action enter_game_;
  StartHandler start_update_;
  ProgressHandler progress_;

  bool check_started_ = false;
  engine::RoutineId check_ = engine::RoutineId::kNone;
  bool watching_ = false;
  float watch_time_ = 0;
  engine::NetworkReachability net_state_ = engine::NetworkReachability::NotReachable;

  bool downloading_ = false;
  bool tries_used_up_ = false;  // and said so
  Release remote_;              // what the download leads to
  int64_t bytes_done_ = 0;
  int64_t bytes_in_all_ = 0;
  int files_done_ = 0;
  int file_count_ = 0;
};

}  // namespace tz
