#pragma once

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/web/web_request.h"

namespace engine {

// The running part of a WebRequest. Internal to the engine.
class WebTransfer {
 public:
  using Result = WebRequest::Result;

  WebTransfer(WebRequest& request, WebRequest::Options options);
  ~WebTransfer();

  // Each of the three may end the request, which destroys this.
  void Start(const std::string& url);
  void OnDone(CURLcode code);
  void End(Result result, std::string error);

 private:
  struct Session;

  bool SetUrl(const std::string& url);
  int Status() const;
  bool Store(std::string_view bytes);
  bool Refuse(Result result, std::string error);
  std::string WriteError() const;

  WebRequest& request_;
  WebRequest::Options options_;
  Application::RealTimeHold real_time_;
  std::shared_ptr<CURLM> multi_;  // may outlast the application
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), &curl_url_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
  char curl_error_[CURL_ERROR_SIZE] = {};

  // Why Store turned the body down.
  Result refusal_ = Result::kInProgress;
  std::string refusal_error_;
};

}  // namespace engine
