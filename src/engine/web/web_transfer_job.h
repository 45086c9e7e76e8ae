#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/web/digest_thread.h"
#include "engine/web/web_request.h"
#include "engine/web/web_thread.h"

namespace engine {

// The part of a WebRequest that runs on the web thread: it stores the body as it comes, has it
// digested beside, and syncs the file. The main thread hears of it through Take alone.
class WebTransferJob final : public WebJob {
 public:
  using Result = WebRequest::Result;

  // What the main thread may know. All but `bytes` is set once `result` is no longer kInProgress.
  struct News {
    int64_t bytes = 0;
    Result result = Result::kInProgress;
    std::string error;
    int status = 0;
    std::string data;
    std::string md5;
  };

  explicit WebTransferJob(const WebRequest::Options& options);

  // On the main thread, before the handover: sets up the transfer, and opens the file there, so
  // that an abort right after leaves none behind. Answers a failure, or kInProgress.
  Result Prepare(const std::string& url, std::string* error);

  CURL* easy() override { return easy_.get(); }
  void End(CURLcode code) override;
  void Drop() override;

  // The bytes so far; once the transfer is over, the outcome too, which is then moved out. Takes
  // no lock while the transfer goes on, so that a frame never waits for a chunk being stored.
  News Take();

 private:
  bool SetUrl(const std::string& url);
  int Status() const;
  bool Store(std::string_view bytes);
  bool Refuse(Result result, std::string error);
  std::string WriteError() const;
  bool StartWriteback();
  std::string CloseFile();

  const std::string path_;
  const int64_t max_bytes_;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), &curl_url_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
  const bool wants_md5_;
  std::unique_ptr<DigestThread> digest_;  // from the first byte
  std::string body_;
  int64_t received_ = 0;
  int64_t written_back_ = 0;  // bytes of the file whose writing to the disk has been started
  int64_t dropped_ = 0;       // bytes from the start that the page cache was told to let go of
  char curl_error_[CURL_ERROR_SIZE] = {};

  // Why Store turned the body down.
  Result refusal_ = Result::kInProgress;
  std::string refusal_error_;

  std::atomic<int64_t> news_bytes_ = 0;
  std::atomic<bool> over_ = false;  // set once news_ holds the outcome
  std::mutex mutex_;
  News news_;  // guarded, all but its bytes
};

}  // namespace engine
