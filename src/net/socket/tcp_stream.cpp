/*
 * Connects to the first address that accepts, then reads and writes for the owner. TryNextAddress
 * takes an endpoint off the queue, opens a new socket and starts an asynchronous connect; the
 * completion on the I/O thread records success or moves on to the next endpoint. The result stays
 * empty until one attempt succeeds or the queue runs out. The queue, the socket and the result are
 * used under the mutex, which callers of TryNextAddress must hold.
 */
#include "net/socket/tcp_stream.h"

#include <poll.h>

#include <asio/ip/tcp.hpp>
#include <chrono>
#include <deque>
#include <mutex>

#include "net/socket/address.h"
#include "net/socket/io_thread.h"

namespace tz {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kSendTimeout{1000};
constexpr int kSendBufferSize = 10240;
constexpr int kReceiveBufferSize = 40960;

}  // namespace

// What the main thread and the I/O thread both use, under the mutex.
struct TcpStream::Shared : std::enable_shared_from_this<Shared> {
  explicit Shared(asio::io_context& context) : socket(context) {}

  // Answers why no attempt could be started: `error` itself when no address was left.
  std::error_code TryNextAddress(std::error_code error) {
    while (!untried.empty()) {
      const tcp::endpoint server = untried.front();
      untried.pop_front();
      // An address whose socket cannot be set up is passed over. A successful Open leaves `error`
      // empty, so an error returned from here means that no connect is under way.
      if ((error = Open(server.protocol()))) continue;
      socket.async_connect(server, [self = shared_from_this()](std::error_code outcome) {
        const std::lock_guard lock(self->mutex);
        self->OnAttemptEnded(outcome);
      });
      break;
    }
    return error;
  }

  std::error_code Open(const tcp& protocol) {
    std::error_code error;
    // An open socket cannot be opened again, so that of the failed attempt goes first. Whatever
    // close reports is overwritten by open.
    socket.close(error);
    socket.open(protocol, error);
    if (!error) socket.set_option(tcp::no_delay(true), error);
    // The sizes are set before the connect because TCP settles the window scale in its handshake.
    if (!error) socket.set_option(tcp::socket::send_buffer_size(kSendBufferSize), error);
    if (!error) socket.set_option(tcp::socket::receive_buffer_size(kReceiveBufferSize), error);
    if (!error) socket.non_blocking(true, error);
    return error;
  }

  void OnAttemptEnded(std::error_code outcome) {
    if (!outcome) {
      connect_result = outcome;
    } else if (const std::error_code final_error = TryNextAddress(outcome)) {
      connect_result = final_error;
    }
  }

  std::mutex mutex;
  tcp::socket socket;
  std::deque<tcp::endpoint> untried;
  std::optional<std::error_code> connect_result;
};

TcpStream::TcpStream(const std::vector<std::string>& addresses, int port)
    : io_thread_(IoThread::Share()), shared_(std::make_shared<Shared>(io_thread_->context())) {
  // The first connect may complete before this constructor ends; its handler then waits for the
  // lock.
  const std::lock_guard lock(shared_->mutex);
  for (const std::string& address : addresses) {
    shared_->untried.emplace_back(asio::ip::make_address(address), CheckedPort(port));
  }
  // The error passed in is what an empty list of addresses reports.
  if (const std::error_code error = shared_->TryNextAddress(asio::error::not_found)) {
    throw std::system_error(error);
  }
}

TcpStream::~TcpStream() {
  const std::lock_guard lock(shared_->mutex);
  // Closing aborts a pending connect, whose handler then asks for the next address. With the queue
  // empty it cannot open the socket again.
  shared_->untried.clear();
  std::error_code ignored;
  shared_->socket.close(ignored);
}

std::optional<std::error_code> TcpStream::connect_result() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->connect_result;
}

size_t TcpStream::Read(std::span<char> buffer, std::error_code& error) {
  const std::lock_guard lock(shared_->mutex);
  const size_t count = shared_->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
  // Nothing has arrived yet, which the caller sees as 0 bytes without an error.
  if (error == asio::error::would_block) error.clear();
  return count;
}

std::error_code TcpStream::Write(std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  const std::lock_guard lock(shared_->mutex);
  const Clock::time_point deadline = Clock::now() + kSendTimeout;
  while (!bytes.empty()) {
    std::error_code error;
    // The system may take only a part, so the loop goes on with the rest; on an error the count is
    // 0.
    bytes.remove_prefix(shared_->socket.write_some(asio::buffer(bytes), error));
    if (!error) continue;
    if (error != asio::error::would_block) return error;

    // Asio's own blocking wait has no time limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    // Rounded up, so that 0.3 ms left still means a wait of 1 ms and not an early timeout.
    if (left.count() <= 0) return asio::error::timed_out;
    pollfd room{.fd = shared_->socket.native_handle(), .events = POLLOUT};
    // The outcome does not matter: after room, a timeout or a signal the loop tries to write
    // again, and the deadline decides.
    poll(&room, 1, static_cast<int>(left.count()));
  }
  return {};
}

}  // namespace tz
