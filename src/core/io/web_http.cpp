#include "core/io/web_http.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "base/process_state.h"
#include "core/frame/main_driver.h"
#include "core/log/glog.h"
#include "engine/device/console.h"
#include "engine/web/web_thread.h"

namespace tz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kAnswerTimeout{5000};
constexpr long kMaxRedirects = 50;

struct Response {
  long status = 0;  // 0 for a request that failed
  std::string body;
};

// One request, blocking or on the web thread. The time-out covers the wait for the answer, not the
// reading of its body.
class Transfer {
 public:
  explicit Transfer(const std::string& url) {
    if (url.find('\0') == url.npos) Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kAnswerTimeout.count()));
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  Response Get() {
    PrepareGet();
    return Finish(curl_easy_perform(curl_.get()));
  }

  // For the web thread, which then calls Finish.
  void PrepareGet() {
    AddHeader("Connection: close");
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }
  CURL* easy() { return curl_.get(); }

  Response Finish(CURLcode code) {
    if (code != CURLE_OK || !Answered()) return {};
    return {Status(), std::move(body_)};
  }

  Response Post(std::string_view body, bool is_json) {
    AddHeader(is_json ? "Content-Type: application/json; charset=UTF-8"
                      : "Content-Type: application/x-www-form-urlencoded");
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    return Perform();
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(curl_.get(), option, value);
  }

  void AddHeader(const char* header) {
    headers_.reset(curl_slist_append(headers_.release(), header));
  }

  long Status() const {
    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  Response Perform() {
    Set(CURLOPT_HTTPHEADER, headers_.get());
    return Finish(curl_easy_perform(curl_.get()));
  }

  // Interim answers and redirects don't count.
  bool Answered() const { return Status() / 100 == 2; }

  static size_t OnBody(char* data, size_t, size_t size, void* self) {
    static_cast<Transfer*>(self)->body_.append(data, size);
    return size;
  }

  // Anything but 0 ends the transfer.
  static int OnProgress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const Transfer& self = *static_cast<Transfer*>(data);
    return !self.Answered() && Clock::now() >= self.deadline_;
  }

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), &curl_easy_cleanup};
  const Clock::time_point deadline_ = Clock::now() + kAnswerTimeout;
  std::string body_;
};

nlohmann::json DocumentOf(const Response& response) {
  nlohmann::json document = nlohmann::json::parse(response.body, nullptr, false);
  if (document.is_discarded()) document = nullptr;
  return document;
}

// Whether the callbacks of asynchronous requests may still be called. They run under its lock, so
// that closing it waits for the one under way.
struct Gate {
  std::mutex mutex;
  bool open = true;
};

// An asynchronous GET, which reports on the web thread.
class AsyncGet final : public engine::WebJob {
 public:
  AsyncGet(const std::string& url, std::shared_ptr<Gate> gate, WebHttp::OnDocument fun,
           base::Action err_fun)
      : transfer_(url), gate_(std::move(gate)), fun_(std::move(fun)), err_fun_(std::move(err_fun)) {
    transfer_.PrepareGet();
  }

  CURL* easy() override { return transfer_.easy(); }

  void End(CURLcode code) override {
    const nlohmann::json document = DocumentOf(transfer_.Finish(code));
    const std::lock_guard lock(gate_->mutex);
    if (!gate_->open) return;
    engine::Guarded([&] { document.is_null() ? err_fun_() : fun_(document); });
  }

 private:
  Transfer transfer_;
  const std::shared_ptr<Gate> gate_;
  const WebHttp::OnDocument fun_;
  const base::Action err_fun_;
};

// Ended before the application is: a request still under way then is never reported.
class AsyncGets {
 public:
  // The callbacks may use these, so they must exist first and outlast this.
  AsyncGets() {
    GLog::EnsureStarted();
    MainDriver::Instance();
    engine::WebThread::Get();
  }

  ~AsyncGets() {
    const std::lock_guard lock(gate_->mutex);
    gate_->open = false;
  }

  void Start(const std::string& url, WebHttp::OnDocument fun, base::Action err_fun) {
    engine::WebThread::Get().Add(
        std::make_shared<AsyncGet>(url, gate_, std::move(fun), std::move(err_fun)));
  }

 private:
  const std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace

std::string WebHttp::HttpGetString(const std::string& url) { return Transfer(url).Get().body; }

nlohmann::json WebHttp::HttpGet(const std::string& url) { return DocumentOf(Transfer(url).Get()); }

bool WebHttp::HttpPost(const std::string& url, std::string_view param, bool is_json) {
  return Transfer(url).Post(param, is_json).status == 200;
}

std::string WebHttp::HttpPostReturn(const std::string& url, std::string_view param, bool is_json) {
  return Transfer(url).Post(param, is_json).body;
}

void WebHttp::AsynHttpGet(const std::string& url, OnDocument fun, base::Action err_fun) {
  base::ProcessState<AsyncGets>::Get().Start(url, std::move(fun), std::move(err_fun));
}

void WebHttp::AsynHttpGetWin(const std::string& url, OnDocument fun, base::Action err_fun) {
  AsynHttpGet(url, std::move(fun), std::move(err_fun));
}

}  // namespace tz
