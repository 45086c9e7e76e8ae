#include "engine/web/web_transfer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "base/process_state.h"
#include "engine/device/time.h"
#include "engine/frame_hook.h"
#include "engine/web/web_thread.h"
#include "engine/web/web_transfer_job.h"

namespace engine {

// The transfers under way, which hear from the web thread where operations complete.
struct WebTransfer::Session {
  static Session& Get() { return base::ProcessState<Session>::Get(); }

  Session() { WebThread::Get(); }  // which is then ended after this

  // By index: a transfer that ends takes itself out, and nothing else.
  void TakeNews() {
    for (size_t i = 0; i < running.size();) {
      WebTransfer* const transfer = running[i];
      transfer->TakeNews();
      if (i < running.size() && running[i] == transfer) ++i;
    }
  }

  std::vector<WebTransfer*> running;
  FrameHook hook{FramePhase::kOperations, [this] { TakeNews(); }};
};

WebTransfer::WebTransfer(WebRequest& request, WebRequest::Options options)
    : request_(request),
      options_(std::move(options)),
      job_(std::make_shared<WebTransferJob>(options_)),
      last_change_(Time::precise_realtime()) {}

WebTransfer::~WebTransfer() {
  job_->Cancel();
  // Either may be gone with the application that this request has outlived. A job is let go of on
  // the web thread, which frees its buffers and handle there rather than in a frame.
  if (WebThread* const thread = base::ProcessState<WebThread>::IfCreated())
    thread->Release(std::move(job_));
  if (Session* const session = base::ProcessState<Session>::IfCreated())
    std::erase(session->running, this);
}

void WebTransfer::Start(const std::string& url) {
  std::string error;
  if (const Result failure = job_->Prepare(url, &error); failure != Result::kInProgress)
    return End(failure, std::move(error));
  made_file_ = !options_.file.empty();
  Session::Get().running.push_back(this);
  WebThread::Get().Add(job_);
}

void WebTransfer::TakeNews() {
  WebTransferJob::News news = job_->Take();
  const double now = Time::precise_realtime();
  if (news.bytes != request_.downloaded_bytes_) last_change_ = now;
  request_.downloaded_bytes_ = news.bytes;
  if (news.result != Result::kInProgress) {
    request_.response_code_ = news.status;
    request_.data_ = std::move(news.data);
    request_.md5_ = std::move(news.md5);
    return End(news.result, std::move(news.error));
  }
  if (now - last_change_ > options_.idle_seconds) {
    End(Result::kStalled,
        fmt::format("The transfer stalled: nothing came for {} seconds", options_.idle_seconds));
  }
}

void WebTransfer::End(Result result, std::string error) {
  if (result != Result::kSuccess) {
    if (made_file_) unlink(options_.file.c_str());
    request_.data_ = {};
    request_.md5_ = {};
  }
  request_.result_ = result;
  request_.error_ = std::move(error);
  request_.transfer_.reset();
}

}  // namespace engine
