#include "engine/web/web_transfer_job.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kBufferSize = 256 << 10;
constexpr int64_t kWritebackBytes = 8 << 20;

bool IsSuccess(int status) { return status >= 200 && status < 300; }

}  // namespace

WebTransferJob::WebTransferJob(const WebRequest::Options& options)
    : path_(options.file), max_bytes_(options.max_bytes), wants_md5_(options.md5) {}

WebTransferJob::Result WebTransferJob::Prepare(const std::string& url, std::string* error) {
  if (!SetUrl(url)) {
    *error = fmt::format("Malformed URL \"{}\"", url);
    return Result::kNetworkError;
  }
  if (!path_.empty()) {
    file_.reset(std::fopen(path_.c_str(), "wbe"));
    if (!file_) {
      *error = WriteError();
      return Result::kWriteError;
    }
  }

  const curl_write_callback store = [](char* bytes, size_t, size_t count, void* self) -> size_t {
    return static_cast<WebTransferJob*>(self)->Store({bytes, count}) ? count : 0;
  };
  const auto set = [this](CURLoption option, auto value) {
    curl_easy_setopt(easy_.get(), option, value);
  };
  set(CURLOPT_CURLU, url_.get());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  // What was asked for securely is never fetched in the clear.
  set(CURLOPT_REDIR_PROTOCOLS_STR,
      curl_strnequal(url.c_str(), "https:", 6) ? "https" : "http,https");
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_BUFFERSIZE, kBufferSize);
  set(CURLOPT_WRITEFUNCTION, store);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_ERRORBUFFER, curl_error_);
  return Result::kInProgress;
}

// File names may hold blanks and any script; what is escaped already stays as it is.
bool WebTransferJob::SetUrl(const std::string& url) {
  std::string escaped;
  for (const unsigned char byte : url) {
    if (byte < ' ') return false;
    if (byte == ' ' || byte >= 0x7f) {
      escaped += fmt::format("%{:02X}", byte);
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return curl_url_set(url_.get(), CURLUPART_URL, escaped.c_str(), 0) == CURLUE_OK;
}

int WebTransferJob::Status() const {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

// Called from inside curl, which no exception may cross.
bool WebTransferJob::Store(std::string_view bytes) {
  if (cancelled() || !IsSuccess(Status())) return false;
  if (std::ssize(bytes) > max_bytes_ - received_) {
    return Refuse(Result::kTooLarge, fmt::format("The body is over {} bytes", max_bytes_));
  }
  if (file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    return Refuse(Result::kWriteError, WriteError());
  }
  try {
    if (!file_) body_ += bytes;
    if (wants_md5_ && !digest_) digest_ = std::make_unique<DigestThread>();
    if (digest_) digest_->Add(bytes);
  } catch (const std::exception& error) {
    return Refuse(Result::kWriteError, error.what());
  }
  received_ += std::ssize(bytes);
  if (file_ && received_ - written_back_ >= kWritebackBytes && !StartWriteback()) {
    return Refuse(Result::kWriteError, WriteError());
  }
  news_bytes_.store(received_, std::memory_order_relaxed);
  return true;
}

bool WebTransferJob::Refuse(Result result, std::string error) {
  refusal_ = result;
  refusal_error_ = std::move(error);
  return false;
}

std::string WebTransferJob::WriteError() const {
  return fmt::format("cannot write {}: {}", path_, std::generic_category().message(errno));
}

// The disk then writes while the rest comes, and the sync at the end has little left to wait for.
// What was handed to the disk two windows before is written by now, or nearly, and the page cache
// lets go of it: a large download then neither fills the memory with pages that nobody reads
// again, nor streams them through the caches that the main thread shares, and nothing is left for
// the next download of the file to throw away on the main thread. Pages still being written stay;
// once the file is synced, one that was that large is let go of whole.
bool WebTransferJob::StartWriteback() {
  if (std::fflush(file_.get()) != 0) return false;
  const int file = fileno(file_.get());
  if (written_back_ - kWritebackBytes > dropped_) {
    posix_fadvise(file, dropped_, written_back_ - kWritebackBytes - dropped_, POSIX_FADV_DONTNEED);
    dropped_ = written_back_ - kWritebackBytes;
  }
  sync_file_range(file, written_back_, received_ - written_back_, SYNC_FILE_RANGE_WRITE);
  written_back_ = received_;
  return true;
}

// Empty once the file is on the disk.
std::string WebTransferJob::CloseFile() {
  std::FILE* const file = file_.release();
  const bool synced = std::fflush(file) == 0 && !std::ferror(file) && fdatasync(fileno(file)) == 0;
  if (synced && written_back_ > 0) posix_fadvise(fileno(file), 0, 0, POSIX_FADV_DONTNEED);
  std::string error = synced ? "" : WriteError();
  if (std::fclose(file) != 0 && synced) error = WriteError();
  return error;
}

void WebTransferJob::End(CURLcode code) {
  const int status = Status();
  Result result = Result::kSuccess;
  std::string error;
  if (refusal_ != Result::kInProgress) {
    result = refusal_;
    error = std::move(refusal_error_);
  } else if (!IsSuccess(status) && (code == CURLE_OK || code == CURLE_WRITE_ERROR)) {
    result = Result::kHttpError;
    error = fmt::format("HTTP status {}", status);
  } else if (code != CURLE_OK) {
    result = Result::kNetworkError;
    error = *curl_error_ ? curl_error_ : curl_easy_strerror(code);
  } else if (file_) {
    error = CloseFile();
    if (!error.empty()) result = Result::kWriteError;
  }
  file_.reset();
  const bool succeeded = result == Result::kSuccess;
  std::string md5;
  if (succeeded && wants_md5_) md5 = digest_ ? digest_->Finish() : Md5().FinishAsText();
  digest_.reset();

  const std::lock_guard lock(mutex_);
  news_.status = status;
  news_.result = result;
  news_.error = std::move(error);
  if (succeeded) news_.data = std::move(body_);
  news_.md5 = std::move(md5);
  over_.store(true, std::memory_order_release);
}

void WebTransferJob::Drop() {
  digest_.reset();
  file_.reset();
}

WebTransferJob::News WebTransferJob::Take() {
  // The bytes are read after the outcome is seen, so that they are its bytes too.
  if (!over_.load(std::memory_order_acquire))
    return {.bytes = news_bytes_.load(std::memory_order_relaxed)};
  const std::lock_guard lock(mutex_);
  News news = std::move(news_);
  news.bytes = news_bytes_.load(std::memory_order_relaxed);
  return news;
}

}  // namespace engine
