#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/scene/routine.h"

namespace engine {

class WebTransfer;

// An HTTP or HTTPS GET that advances at the start of each frame. Certificates are validated and
// redirections followed. Letting go of an unfinished request aborts it.
class WebRequest final : public AsyncOperation {
 public:
  struct Options {
    // Takes the body in place of data(). Its folder must exist. Synced to the disk on success,
    // and removed on failure.
    std::string file;

    int64_t max_bytes = 256 << 20;  // a longer body fails the request
    int idle_seconds = 30;          // so does this much real time without a byte

    // Sees each piece of the body as it is stored. Must not touch any request.
    base::Callback<void(std::string_view bytes)> on_bytes;
  };

  enum class Result {
    kInProgress,
    kSuccess,
    kNetworkError,  // also a bad address, and an abort
    kHttpError,     // the status was not one of success
    kTooLarge,
    kWriteError,
  };

  // Never throws: a request that cannot start is done at once.
  static std::shared_ptr<WebRequest> Get(const std::string& url, Options options);
  static std::shared_ptr<WebRequest> Get(const std::string& url) { return Get(url, Options()); }

  WebRequest();
  ~WebRequest() override;

  bool is_done() const override { return result_ != Result::kInProgress; }
  Result result() const { return result_; }
  bool failed() const { return is_done() && result_ != Result::kSuccess; }
  const std::string& error() const { return error_; }   // empty unless it failed
  int response_code() const { return response_code_; }  // 0 without an answer

  int64_t downloaded_bytes() const { return downloaded_bytes_; }
  const std::string& data() const { return data_; }

  void Abort();

 private:
  friend class WebTransfer;

  Result result_ = Result::kInProgress;
  std::string error_;
  int response_code_ = 0;
  int64_t downloaded_bytes_ = 0;
  std::string data_;
  std::unique_ptr<WebTransfer> transfer_;  // until done
};

}  // namespace engine
