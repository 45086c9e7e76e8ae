#pragma once

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/web/web_request.h"

namespace engine {

class WebTransferJob;

// The running part of a WebRequest on the main thread: once a frame it takes what the web thread
// has done, and watches for a stall. Internal to the engine.
class WebTransfer {
 public:
  using Result = WebRequest::Result;

  WebTransfer(WebRequest& request, WebRequest::Options options);
  ~WebTransfer();  // drops the transfer on the web thread

  // Both may end the request, which destroys this.
  void Start(const std::string& url);
  void End(Result result, std::string error);

 private:
  struct Session;

  void TakeNews();  // may end the request

  WebRequest& request_;
  WebRequest::Options options_;
  Application::RealTimeHold real_time_;
  std::shared_ptr<WebTransferJob> job_;
  double last_change_;  // in the engine's real time
  bool made_file_ = false;
};

}  // namespace engine
