#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// One transfer for the web thread. The thread calls End, and whatever the easy handle calls back,
// on itself; the rest of the class may be used from any thread.
class WebJob {
 public:
  virtual ~WebJob() = default;

  // Set up before the job is handed over; the thread's alone from then until the job is dropped.
  virtual CURL* easy() = 0;

  // Once, on the web thread, when the transfer is over. A cancelled job is never ended.
  virtual void End(CURLcode code) = 0;

  // On the web thread, in place of End, for a job that is cancelled or still under way when the
  // thread ends: lets go of what the transfer holds, as the job itself may live on.
  virtual void Drop() {}

  // The thread drops the job at its next turn; call WebThread::Wake for it to come soon.
  void Cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

 private:
  std::atomic<bool> cancelled_ = false;
};

// The thread that runs every transfer through one libcurl multi handle, which keeps connections
// for later transfers. Made on first use and ended with the application, which joins it: a job
// still under way then is dropped without an end.
class WebThread {
 public:
  static WebThread& Get();  // main thread only

  WebThread();
  ~WebThread();
  WebThread(const WebThread&) = delete;
  WebThread& operator=(const WebThread&) = delete;

  // From any thread.
  void Add(std::shared_ptr<WebJob> job);

  // From any thread: lets go of the caller's share of a job on the web thread, at its next turn, so
  // that a job's last owner there, not the caller, pays for taking its handle and buffers apart.
  void Release(std::shared_ptr<WebJob> job);

  // From any thread.
  void Wake() { curl_multi_wakeup(multi_.get()); }

 private:
  void Run();
  void StartAdded();
  void DropCancelled();
  void EndFinished();
  void DropReleased();

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                               &curl_multi_cleanup};
  std::vector<std::shared_ptr<WebJob>> running_;  // the thread's own

  std::mutex mutex_;  // guards the three below
  std::vector<std::shared_ptr<WebJob>> added_;
  std::vector<std::shared_ptr<WebJob>> released_;
  bool stopping_ = false;

  std::thread thread_;  // last, so that it starts after the rest is made
};

}  // namespace engine
