#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "core/single.h"
#include "engine/scene/component.h"

namespace tz {

// One file to download.
struct DownloadTask {
  static constexpr int kTries = 3;

  void ReduceTryTimes() { --try_times; }
  void ResetTryTimes() { try_times = kTries; }
  bool IsCheckTryTimesOk() const { return try_times > 0; }

  // An expected text of another length than a digest's asks for no check.
  bool ChecksMd5() const { return Md5.size() == 32; }
  // Whether the file whose body had this digest (lower-case hexadecimal) passes.
  bool DownloadCompleteCheckMd5(std::string_view file_md5) const {
    return !ChecksMd5() || file_md5 == Md5;
  }

  std::string Name;
  std::string Url;
  std::string FilePath;  // while in transfer
  base::Callback<void(float bytes_received, const std::string& name, const std::string& url)>
      Progress;

  // Takes the file that has passed. Should it throw, the try has failed.
  base::Callback<void(const DownloadTask&)> CompleteFunc;

  std::string Md5;
  int64_t Size = 0;       // as listed
  int64_t max_bytes = 0;  // a longer body is cut off, and fails the check
  int try_times = kTries;
};

// Downloads a queue of files one after another, and checks each. A transfer that fails or stalls
// pauses the queue and asks the player whether to reconnect; a bad file is tried again at once.
class HttpDownload : public Single<HttpDownload> {
 public:
  // A transfer that receives nothing for longer has stalled.
  static constexpr int kStallSeconds = 15;

  void Init(engine::Handle<engine::Component> host) { host_ = std::move(host); }

  void AddDownloadQueue(DownloadTask task);
  std::shared_ptr<DownloadTask> DelDownloadTask();  // the head; null when there is none

  // A run ends with `on_success` when the queue is empty, with `on_failure` when its head has used
  // up its tries, and with neither when it is paused. There is never more than one.
  void StartDownloadTask(base::Action on_success, base::Action on_failure);

  // A transfer under way goes on to its end.
  void PauseDownloadTask() { paused_ = paused_ || started_; }
  void RestartDownloadTask();
  bool IsPauseState() const { return paused_; }

  // Pauses, and opens the dialog that restarts or quits.
  void AskToReconnect(std::string message);

 private:
  void EnsureRunning();
  engine::Routine Run(std::shared_ptr<void> token);
  engine::Routine BreakPointDownload(std::shared_ptr<DownloadTask> task);
  void DownloadComplete(const std::shared_ptr<DownloadTask>& task, bool passed);
  static void DownloadFail(const DownloadTask& task);
  bool MakeRoom(const DownloadTask& task);
  void ReportUnwritable(const std::string& line);
  // What the terminal shows of a failed try, in one line for the file, its address and the cause;
  // empty when that was the last it showed, as it is at each retry.
  std::string Failed(const DownloadTask& task, std::string_view cause);
  void Say(const DownloadTask& task, std::string_view cause);

  engine::Handle<engine::Component> host_;
  std::deque<std::shared_ptr<DownloadTask>> queue_;
  std::weak_ptr<void> running_;  // held by the run, so it lapses however that ends
  bool started_ = false;
  bool paused_ = false;
  std::string unwritable_;  // what was last said of a folder that cannot be written
  std::string said_;        // and of a failed try
  base::Action on_success_;
  base::Action on_failure_;
};

}  // namespace tz
