/*
 * Drives transfers from one thread around a libcurl multi handle. Other threads leave jobs in
 * added_ and released_ under the mutex, then wake the poll. Each turn takes those lists over,
 * moves the transfers on, and ends or drops what is over. End is called without the mutex held.
 */
#include "engine/web/web_thread.h"

#include <pthread.h>

#include <algorithm>

#include "base/process_state.h"

namespace engine {
namespace {

// libcurl wakes the thread sooner for its own time-outs and for Wake.
constexpr int kLongestWaitMs = 1000;

}  // namespace

WebThread& WebThread::Get() { return base::ProcessState<WebThread>::Get(); }

WebThread::WebThread() : thread_([this] { Run(); }) {}

WebThread::~WebThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  Wake();
  thread_.join();
}

void WebThread::Add(std::shared_ptr<WebJob> job) {
  {
    const std::lock_guard lock(mutex_);
    added_.push_back(std::move(job));
  }
  Wake();
}

void WebThread::Release(std::shared_ptr<WebJob> job) {
  {
    const std::lock_guard lock(mutex_);
    released_.push_back(std::move(job));
  }
  Wake();
}

void WebThread::Run() {
  pthread_setname_np(pthread_self(), "web");
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    StartAdded();
    DropCancelled();
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    EndFinished();
    DropReleased();
    // A wake that came earlier in the turn makes this return at once, so a job added meanwhile
    // does not wait out the second.
    curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
  }
  for (const std::shared_ptr<WebJob>& job : running_) {
    // The easy handle leaves the multi handle before the job is let go of, which may clean it up.
    curl_multi_remove_handle(multi_.get(), job->easy());
    job->Drop();
  }
  running_.clear();
  const std::lock_guard lock(mutex_);
  for (const std::shared_ptr<WebJob>& job : added_) job->Drop();
  added_.clear();
  released_.clear();
}

void WebThread::StartAdded() {
  std::vector<std::shared_ptr<WebJob>> added;
  {
    const std::lock_guard lock(mutex_);
    added.swap(added_);
  }
  for (std::shared_ptr<WebJob>& job : added) {
    if (job->cancelled()) {
      job->Drop();
      continue;
    }
    const CURLMcode code = curl_multi_add_handle(multi_.get(), job->easy());
    if (code != CURLM_OK) {
      // The job never enters running_, so this is its only End.
      job->End(CURLE_FAILED_INIT);
      continue;
    }
    running_.push_back(std::move(job));
  }
}

// After the cancelled ones are dropped, so that a job released while it ran is let go of here.
void WebThread::DropReleased() {
  // Outlives the lock below, so jobs are destroyed with the mutex free and a slow teardown holds
  // up no caller of Add.
  std::vector<std::shared_ptr<WebJob>> released;
  {
    const std::lock_guard lock(mutex_);
    released.swap(released_);
  }
}

void WebThread::DropCancelled() {
  std::erase_if(running_, [this](const std::shared_ptr<WebJob>& job) {
    if (!job->cancelled()) return false;
    curl_multi_remove_handle(multi_.get(), job->easy());
    job->Drop();
    return true;
  });
}

void WebThread::EndFinished() {
  int left = 0;
  while (const CURLMsg* const message = curl_multi_info_read(multi_.get(), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* const easy = message->easy_handle;
    const CURLcode code = message->data.result;  // the message lasts only until the removal
    const auto found = std::ranges::find(running_, easy, &WebJob::easy);
    if (found == running_.end()) continue;
    // Keeps the job, and with it the easy handle, alive past the erase.
    const std::shared_ptr<WebJob> job = std::move(*found);
    running_.erase(found);
    curl_multi_remove_handle(multi_.get(), easy);
    // A cancel may have come since DropCancelled ran this turn.
    job->cancelled() ? job->Drop() : job->End(code);
  }
}

}  // namespace engine
