#pragma once

// Asio is slow to compile: only the targets that wait on the I/O thread include this header.

#include <asio/post.hpp>
#include <cstdio>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "net/socket/io_thread.h"

namespace fuzz {

// The bytes waiting in the receive queue of the first socket of a table of /proc/net ("udp",
// "raw") whose local port and remote address are those given, in the table's hexadecimal.
inline size_t Waiting(const char* table_name, unsigned local_port, unsigned remote_address) {
  std::ifstream table(std::string("/proc/net/") + table_name);
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    unsigned port = 0, remote = 0, rx = 0;
    if (std::sscanf(line.c_str(), "%*d: %*x:%x %x:%*x %*x %*x:%x", &port, &remote, &rx) == 3 &&
        port == local_port && remote == remote_address) {
      return rx;
    }
  }
  return 0;
}

// Returns once the I/O thread has passed on what it took from its sockets: it runs a job queued
// behind whatever it was doing, and that job queues one behind what that work queued.
inline void AwaitIoThread() {
  const std::shared_ptr<tz::IoThread> io = tz::IoThread::Share();
  std::promise<void> done;
  asio::post(io->context(), [&] { asio::post(io->context(), [&] { done.set_value(); }); });
  done.get_future().wait();
}

// Waits until the I/O thread has received and handed on every datagram in that socket's queue.
inline void AwaitReceived(const char* table_name, unsigned local_port, unsigned remote_address) {
  while (Waiting(table_name, local_port, remote_address) > 0) std::this_thread::yield();
  AwaitIoThread();
}

}  // namespace fuzz
