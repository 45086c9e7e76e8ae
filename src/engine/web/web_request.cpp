/*
 * Ties a request to the transfer that fills it in. Ending that transfer clears transfer_, so an
 * Abort after the end, the destructor's included, does nothing.
 */
#include "engine/web/web_request.h"

#include "engine/web/web_transfer.h"

namespace engine {

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() { Abort(); }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, Options options) {
  const auto request = std::make_shared<WebRequest>();
  request->transfer_ = std::make_unique<WebTransfer>(*request, std::move(options));
  request->transfer_->Start(url);
  return request;
}

void WebRequest::Abort() {
  if (transfer_) transfer_->End(Result::kNetworkError, "Request aborted");
}

}  // namespace engine
