/*
 * Fetches queued files in turn, inside one coroutine on the host component. A start or restart
 * reaches EnsureRunning, which launches Run unless one is still alive. Run hands the head of the
 * queue to BreakPointDownload, which ends in DownloadComplete, or in AskToReconnect when the
 * transfer itself broke. Init must have set the host first, and the callbacks of a start also
 * serve the runs that follow a pause.
 */
#include "launcher/update/http_download.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/error.h"
#include "core/log/glog.h"
#include "engine/application.h"
#include "engine/device/console.h"
#include "engine/device/stored_file.h"
#include "engine/web/web_request.h"
#include "launcher/screens/update_confirm_view.h"

namespace tz {

namespace fs = std::filesystem;
using engine::WebRequest;

namespace {

// The folder that could not be written: the deepest of those on the way to `path` that exist.
std::string Blocking(fs::path path) {
  // With only /data/a present, /data/a/b/c climbs to /data/a. A look that fails counts as absent,
  // and the root ends the climb.
  std::error_code ignored;
  while (!fs::exists(path, ignored) && path.has_relative_path()) path = path.parent_path();
  return path.string();
}

std::string Unwritable(const fs::filesystem_error& error) {
  return fmt::format("cannot write in {}: {}", Blocking(error.path1()), error.code().message());
}

}  // namespace

void HttpDownload::AddDownloadQueue(DownloadTask task) {
  queue_.push_back(std::make_shared<DownloadTask>(std::move(task)));
}

std::shared_ptr<DownloadTask> HttpDownload::DelDownloadTask() {
  if (queue_.empty()) return nullptr;
  std::shared_ptr<DownloadTask> head = std::move(queue_.front());
  queue_.pop_front();
  return head;
}

void HttpDownload::StartDownloadTask(base::Action on_success, base::Action on_failure) {
  if (!host_) return;
  on_success_ = std::move(on_success);
  on_failure_ = std::move(on_failure);
  started_ = true;
  EnsureRunning();
}

void HttpDownload::RestartDownloadTask() {
  if (paused_ && host_) EnsureRunning();
}

void HttpDownload::EnsureRunning() {
  paused_ = false;
  // The coroutine alone owns the token, so it lives while a run is transferring. A restart that
  // comes before a paused run has ended only clears the flag, and that run carries on.
  if (!running_.expired()) return;
  auto token = std::make_shared<bool>();
  running_ = token;
  host_->StartRoutine(Run(std::move(token)));
}

void HttpDownload::AskToReconnect(std::string message) {
  PauseDownloadTask();
  UpdateConfirmView::ConfirmOrQuit(std::move(message), "重连",
                                   [] { Instance().RestartDownloadTask(); });
}

engine::Routine HttpDownload::Run(std::shared_ptr<void> token) {
  // A try is spent before the transfer, even one that ends in a pause. With 3 tries, three broken
  // transfers leave the head at 0, and the next restart skips the loop and reports failure without
  // fetching.
  while (!queue_.empty() && !paused_ && queue_.front()->IsCheckTryTimesOk()) {
    queue_.front()->ReduceTryTimes();
    co_await BreakPointDownload(queue_.front());
  }
  token.reset();  // the callbacks may start another run

  if (queue_.empty()) {
    on_success_();
  } else if (!paused_) {
    // The head stays queued with its tries restored before the callback, which may itself start
    // the next run.
    queue_.front()->ResetTryTimes();
    on_failure_();
  }
}

engine::Routine HttpDownload::BreakPointDownload(std::shared_ptr<DownloadTask> task) {
  if (!MakeRoom(*task)) co_return AskToReconnect("信号中断,请检查网络!!");

  // Digesting the body as it comes spares reading the file again.
  const std::shared_ptr<WebRequest> request =
      WebRequest::Get(task->Url, {.file = task->FilePath,
                                  .max_bytes = task->max_bytes,
                                  .idle_seconds = kStallSeconds,
                                  .md5 = task->ChecksMd5()});
  while (!request->is_done()) {
    task->Progress(static_cast<float>(request->downloaded_bytes()), task->Name, task->Url);
    co_await engine::NextFrame();
  }

  using Result = WebRequest::Result;
  if (request->result() == Result::kStalled) {
    Say(*task, fmt::format("nothing came for {} seconds", kStallSeconds));
    co_return AskToReconnect("信号太弱,请检查网络!");
  }
  if (request->result() == Result::kWriteError) {
    ReportUnwritable(request->error());
    co_return AskToReconnect("信号中断,请检查网络!!");
  }
  // An overlong body is excepted: it counts as a bad file, tried again without asking the player,
  // not as a broken connection.
  if (request->failed() && request->result() != Result::kTooLarge) {
    GLog::Error(fmt::format("{}:{}", request->error(), task->Url), true,
                Failed(*task, request->error()));
    co_return AskToReconnect("信号中断,请检查网络!!");
  }
  const bool passed = !request->failed() && task->DownloadCompleteCheckMd5(request->md5());
  if (request->failed()) {
    Say(*task, request->error());
  } else if (!passed) {
    Say(*task, "its digest does not match");
  }
  DownloadComplete(task, passed);
}

// Whatever stands where the file goes is set aside; a folder that cannot be written is named.
bool HttpDownload::MakeRoom(const DownloadTask& task) {
  try {
    engine::stored_file::ClearWay(engine::Application::persistent_data_path(), task.FilePath);
    fs::create_directories(fs::path(task.FilePath).parent_path());
    return true;
  } catch (const fs::filesystem_error& error) {
    ReportUnwritable(Unwritable(error));
  } catch (const base::Error& error) {
    ReportUnwritable(error.what());
  }
  return false;
}

std::string HttpDownload::Failed(const DownloadTask& task, std::string_view cause) {
  const std::string line = fmt::format("cannot fetch {} from {}: {}", task.Name, task.Url, cause);
  // The same failure twice in a row gives the line, then an empty text; another file or cause in
  // between makes it show again.
  return std::exchange(said_, line) == line ? "" : line;
}

void HttpDownload::Say(const DownloadTask& task, std::string_view cause) {
  if (const std::string line = Failed(task, cause); !line.empty()) engine::Console::Note(line);
}

// Once: every retry meets the same folder.
void HttpDownload::ReportUnwritable(const std::string& line) {
  if (std::exchange(unwritable_, line) != line) GLog::Error(line);
}

void HttpDownload::DownloadComplete(const std::shared_ptr<DownloadTask>& task, bool passed) {
  if (passed) {
    // DelDownloadTask may have taken the head during the transfer, so the pop needs the same task.
    // It comes before CompleteFunc, and each handler below therefore puts the task back in front.
    if (!queue_.empty() && queue_.front() == task) queue_.pop_front();
    try {
      return task->CompleteFunc(*task);
    } catch (const fs::filesystem_error& error) {
      ReportUnwritable(Unwritable(error));
      queue_.push_front(task);
    } catch (const std::exception& error) {
      GLog::Error(fmt::format("{}:{}", error.what(), task->Url), true, Failed(*task, error.what()));
      queue_.push_front(task);
    }
  }
  // A file that failed its check and one whose CompleteFunc threw both end here; what is left of
  // the transfer is removed before another try.
  std::error_code ignored;
  if (fs::remove(task->FilePath, ignored) && !passed)
    GLog::Info("下载文件校验失败md5 fail：" + task->FilePath);
  DownloadFail(*task);
}

void HttpDownload::DownloadFail(const DownloadTask& task) { GLog::Info("下载失败:" + task.Url); }

}  // namespace tz
