#include "engine/web/digest_thread.h"

#include <pthread.h>

namespace engine {

DigestThread::DigestThread() : thread_([this] { Run(); }) {}

DigestThread::~DigestThread() {
  {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void DigestThread::Add(std::string_view bytes) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_bytes_ < kMostWaiting; });
  waiting_.emplace_back(bytes);
  waiting_bytes_ += std::ssize(bytes);
  lock.unlock();
  changed_.notify_all();
}

std::string DigestThread::Finish() {
  {
    std::unique_lock lock(mutex_);
    ending_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return done_; });
  }
  return md5_.FinishAsText();
}

void DigestThread::Run() {
  pthread_setname_np(pthread_self(), "web digest");
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
    if (waiting_.empty()) break;
    const std::string piece = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    md5_.Add(piece);
    lock.lock();
    waiting_bytes_ -= std::ssize(piece);
    changed_.notify_all();
  }
  done_ = true;
  changed_.notify_all();
}

}  // namespace engine
