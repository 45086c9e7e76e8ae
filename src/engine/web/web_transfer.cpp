#include "engine/web/web_transfer.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "base/error.h"
#include "engine/frame_hook.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kBufferSize = 256 << 10;

// One pass a frame would hold a download to a socket buffer a frame, so a frame goes on reading
// for this long while bytes keep coming. A download into a file is what the player is waiting for.
constexpr std::chrono::milliseconds kFrameBudget(3);
constexpr std::chrono::milliseconds kFrameBudgetForFiles(22);

bool IsSuccess(int status) { return status >= 200 && status < 300; }

}  // namespace

// Drives all transfers, and keeps their connections for later ones.
struct WebTransfer::Session {
  static Session& Get() { return base::ProcessState<Session>::Get(); }

  void Poll() {
    const auto start = std::chrono::steady_clock::now();
    budget = kFrameBudget;
    int running = 0;
    int ready = 0;
    do {
      curl_multi_perform(multi.get(), &running);
      ready = 0;
      if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, /*timeout_ms=*/1, &ready);
    } while (ready > 0 && std::chrono::steady_clock::now() - start < budget);

    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi.get(), &left)) {
      char* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      reinterpret_cast<WebTransfer*>(transfer)->OnDone(message->data.result);
    }
  }

  std::chrono::milliseconds budget = kFrameBudget;  // of the current frame
  std::shared_ptr<CURLM> multi{curl_multi_init(), &curl_multi_cleanup};
  FrameHook hook{FramePhase::kOperations, [this] {
                   if (multi.use_count() > 1) Poll();
                 }};
};

WebTransfer::WebTransfer(WebRequest& request, WebRequest::Options options)
    : request_(request), options_(std::move(options)), multi_(Session::Get().multi) {}

WebTransfer::~WebTransfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

void WebTransfer::Start(const std::string& url) {
  if (!SetUrl(url)) return End(Result::kNetworkError, fmt::format("Malformed URL \"{}\"", url));
  if (!options_.file.empty()) {
    file_.reset(std::fopen(options_.file.c_str(), "wbe"));
    if (!file_) return End(Result::kWriteError, WriteError());
  }

  const curl_write_callback store = [](char* bytes, size_t, size_t count, void* self) -> size_t {
    return static_cast<WebTransfer*>(self)->Store({bytes, count}) ? count : 0;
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
  set(CURLOPT_CONNECTTIMEOUT, long{options_.idle_seconds});
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, long{options_.idle_seconds});
  set(CURLOPT_BUFFERSIZE, kBufferSize);
  set(CURLOPT_WRITEFUNCTION, store);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_ERRORBUFFER, curl_error_);
  set(CURLOPT_PRIVATE, this);
  if (const CURLMcode code = curl_multi_add_handle(multi_.get(), easy_.get()); code != CURLM_OK) {
    End(Result::kNetworkError, curl_multi_strerror(code));
  }
}

// File names may hold blanks and any script; what is escaped already stays as it is.
bool WebTransfer::SetUrl(const std::string& url) {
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

int WebTransfer::Status() const {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

// Called from inside curl, which no exception may cross.
bool WebTransfer::Store(std::string_view bytes) {
  if (!IsSuccess(Status())) return false;
  if (std::ssize(bytes) > options_.max_bytes - request_.downloaded_bytes_) {
    return Refuse(Result::kTooLarge, fmt::format("The body is over {} bytes", options_.max_bytes));
  }
  if (file_) Session::Get().budget = kFrameBudgetForFiles;
  if (file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    return Refuse(Result::kWriteError, WriteError());
  }
  try {
    if (!file_) request_.data_ += bytes;
    request_.downloaded_bytes_ += std::ssize(bytes);
    options_.on_bytes(bytes);
  } catch (const std::exception& error) {
    return Refuse(Result::kWriteError, error.what());
  }
  return true;
}

bool WebTransfer::Refuse(Result result, std::string error) {
  refusal_ = result;
  refusal_error_ = std::move(error);
  return false;
}

std::string WebTransfer::WriteError() const {
  return fmt::format("cannot write {}: {}", options_.file, std::generic_category().message(errno));
}

void WebTransfer::OnDone(CURLcode code) {
  const int status = request_.response_code_ = Status();
  if (refusal_ != Result::kInProgress) return End(refusal_, refusal_error_);
  if (!IsSuccess(status) && (code == CURLE_OK || code == CURLE_WRITE_ERROR)) {
    return End(Result::kHttpError, fmt::format("HTTP status {}", status));
  }
  if (code != CURLE_OK) {
    return End(Result::kNetworkError, *curl_error_ ? curl_error_ : curl_easy_strerror(code));
  }
  if (file_ && (std::fflush(file_.get()) != 0 || fdatasync(fileno(file_.get())) != 0)) {
    return End(Result::kWriteError, WriteError());
  }
  End(Result::kSuccess, {});
}

void WebTransfer::End(Result result, std::string error) {
  if (result != Result::kSuccess) {
    if (file_) unlink(options_.file.c_str());
    request_.data_ = {};
  }
  request_.result_ = result;
  request_.error_ = std::move(error);
  request_.transfer_.reset();
}

}  // namespace engine
