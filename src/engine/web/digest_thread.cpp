/*
 * Passes pieces of a body from the adding thread to a digesting one through a queue bounded in
 * bytes. One condition variable carries the news both ways, and digested strings return through
 * spare_ for reuse.
 */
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
  // Tested before the piece is counted, so the total may pass the limit by one piece: at one byte
  // under 4 MiB, 256 KiB more still goes in.
  changed_.wait(lock, [this] { return waiting_bytes_ < kMostWaiting; });
  std::string piece;
  if (!spare_.empty()) {
    piece = std::move(spare_.back());
    spare_.pop_back();
  }
  lock.unlock();
  piece.assign(bytes);
  lock.lock();
  waiting_.push_back(std::move(piece));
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
    // The queue is emptied before ending_ counts, so Finish covers every piece added.
    if (waiting_.empty()) break;
    std::string piece = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    md5_.Add(piece);
    lock.lock();
    waiting_bytes_ -= std::ssize(piece);
    spare_.push_back(std::move(piece));
    changed_.notify_all();
  }
  done_ = true;
  changed_.notify_all();
}

}  // namespace engine
