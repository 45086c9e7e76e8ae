#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/assets/md5.h"

namespace engine {

// Digests a body on a thread of its own while the body goes on coming, so that a transfer is held
// up neither by the digest nor, at its end, by the digest's tail. For one thread at a time.
class DigestThread {
 public:
  DigestThread();
  ~DigestThread();  // drops what is still waiting
  DigestThread(const DigestThread&) = delete;
  DigestThread& operator=(const DigestThread&) = delete;

  // Copies the piece. Waits while kMostWaiting bytes are waiting already.
  void Add(std::string_view bytes);

  // Waits for the pieces added, and answers their digest as 32 hexadecimal digits. Once.
  std::string Finish();

  static constexpr int64_t kMostWaiting = 4 << 20;

 private:
  void Run();

  Md5 md5_;  // the thread's own until Finish has seen it done

  std::mutex mutex_;  // guards the five below
  std::condition_variable changed_;
  std::deque<std::string> waiting_;
  // Pieces digested, kept for their room: a transfer then allocates nothing a piece, and hands no
  // memory back to the system (which stops every thread of the process) while it goes on.
  std::vector<std::string> spare_;
  int64_t waiting_bytes_ = 0;
  bool ending_ = false;  // no piece comes any more
  bool done_ = false;

  std::thread thread_;  // last, so that it starts after the rest is made
};

}  // namespace engine
