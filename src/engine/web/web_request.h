#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace engine {

class WebTransfer;

// An HTTP or HTTPS GET, which runs on the web thread. What it has received shows once a frame, in
// the phase where operations complete. Certificates are validated and redirections followed.
// Letting go of an unfinished request aborts it.
class WebRequest final : public AsyncOperation {
 public:
  struct Options {
    // Takes the body in place of data(). Its folder must exist. Synced to the disk on success,
    // and removed on failure.
    std::string file;

    int64_t max_bytes = 256 << 20;  // a longer body fails the request

    // The request stalls after more than this without a byte, from its start. Measured in the
    // engine's real time, so that a fast run keeps to its frames.
    int idle_seconds = 30;

    bool md5 = false;  // digests the body as it comes, for md5()
  };

  enum class Result {
    kInProgress,
    kSuccess,
    kNetworkError,  // also a bad address, and an abort
    kHttpError,     // the status was not one of success
    kTooLarge,
    kWriteError,
    kStalled,  // nothing came for idle_seconds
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
  const std::string& data() const { return data_; }  // the body, once it has come without a file
  const std::string& md5() const { return md5_; }    // with Options::md5, once the body has come

  void Abort();

 private:
  friend class WebTransfer;

  Result result_ = Result::kInProgress;
  std::string error_;
  int response_code_ = 0;
  int64_t downloaded_bytes_ = 0;
  std::string data_;
  std::string md5_;
  std::unique_ptr<WebTransfer> transfer_;  // until done
};

}  // namespace engine
