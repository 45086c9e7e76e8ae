#pragma once

// Asio is slow to compile: only the sources in this folder include this header.

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <memory>
#include <thread>

namespace tz {

// The thread on which connects complete and datagrams arrive. Each socket holds a share of it, on
// the main thread, so that it ends after the last of them has closed.
class IoThread {
 public:
  static std::shared_ptr<IoThread> Share();

  IoThread();
  ~IoThread();

  asio::io_context& context() { return context_; }

 private:
  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running_;
  std::thread thread_;
};

}  // namespace tz
