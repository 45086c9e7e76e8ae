#include "core/io/web_http.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/process_state.h"
#include "core/frame/main_driver.h"
#include "core/log/glog.h"
#include "engine/device/console.h"

namespace tz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kAnswerTimeout{5000};
constexpr long kMaxRedirects = 50;

struct Response {
  long status = 0;  // 0 for a request that failed
  std::string body;
};

// One blocking request. The time-out covers the wait for the answer, not the reading of its body.
class Transfer {
 public:
  explicit Transfer(const std::string& url, const std::atomic<bool>* cancelled = nullptr)
      : cancelled_(cancelled) {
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
    AddHeader("Connection: close");
    return Perform();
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
    if (curl_easy_perform(curl_.get()) != CURLE_OK || !Answered()) return {};
    return {Status(), std::move(body_)};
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
    if (self.cancelled_ && *self.cancelled_) return 1;
    return !self.Answered() && Clock::now() >= self.deadline_;
  }

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), &curl_easy_cleanup};
  const std::atomic<bool>* cancelled_;
  const Clock::time_point deadline_ = Clock::now() + kAnswerTimeout;
  std::string body_;
};

nlohmann::json DocumentOf(const Response& response) {
  nlohmann::json document = nlohmann::json::parse(response.body, nullptr, false);
  if (document.is_discarded()) document = nullptr;
  return document;
}

// The threads of the asynchronous requests, which must end before the application does.
class Workers {
 public:
  // The callbacks may use these two, so they must exist first and outlast the threads.
  Workers() {
    GLog::EnsureStarted();
    MainDriver::Instance();
  }

  ~Workers() { cancelled_ = true; }

  void StartGet(const std::string& url, WebHttp::OnDocument fun, base::Action err_fun) {
    running_.remove_if([](const std::future<void>& worker) {
      return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running_.push_back(std::async(std::launch::async, [=, this] {
      const nlohmann::json document = DocumentOf(Transfer(url, &cancelled_).Get());
      if (cancelled_) return;
      engine::Guarded([&] { document.is_null() ? err_fun() : fun(document); });
    }));
  }

 private:
  std::atomic<bool> cancelled_ = false;
  std::list<std::future<void>> running_;  // destroying one waits for its thread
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
  base::ProcessState<Workers>::Get().StartGet(url, std::move(fun), std::move(err_fun));
}

void WebHttp::AsynHttpGetWin(const std::string& url, OnDocument fun, base::Action err_fun) {
  AsynHttpGet(url, std::move(fun), std::move(err_fun));
}

}  // namespace tz
