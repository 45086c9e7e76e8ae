/*
 * Keeps one connected datagram socket, UDP or ICMP, with a receive pending on the I/O thread. Each
 * completion hands its bytes to the callback and starts the next receive, while Send and the
 * destructor work from the owner's thread under the same mutex. The pending receive holds a share
 * of the state, which therefore outlives the DatagramSocket until that last completion has run.
 */
#include "net/socket/datagram_socket.h"

#include <array>
#include <asio/generic/datagram_protocol.hpp>
#include <asio/ip/icmp.hpp>
#include <asio/ip/udp.hpp>
#include <mutex>

#include "base/error.h"
#include "net/socket/address.h"
#include "net/socket/io_thread.h"

namespace tz {

using Protocol = asio::generic::datagram_protocol;

// What the main thread and the I/O thread both use, under the mutex.
struct DatagramSocket::Shared : std::enable_shared_from_this<Shared> {
  Shared(asio::io_context& context, OnDatagram on_datagram)
      : socket(context), on_datagram(std::move(on_datagram)) {}

  void Start(const Protocol::endpoint& peer) {
    const std::lock_guard lock(mutex);
    socket.connect(peer);
    // Makes Send report a full buffer as would_block where it would otherwise wait.
    socket.non_blocking(true);
    ReceiveNext();
  }

  void ReceiveNext() {
    // One buffer is enough because the next receive starts only after the callback has returned.
    // The handler's share keeps that buffer alive while the system may write to it.
    socket.async_receive(asio::buffer(buffer),
                         [self = shared_from_this()](std::error_code error, size_t size) {
                           self->OnReceived(error, size);
                         });
  }

  // An error here is the network's word on an earlier datagram, such as "port unreachable" while
  // the server restarts. The next one may well get through.
  void OnReceived(std::error_code error, size_t size) {
    const std::lock_guard lock(mutex);
    // The destructor has closed the socket: this completion, whether aborted or already filled,
    // must neither reach the callback nor start another receive.
    if (!socket.is_open()) return;
    // The mutex is held during the call and is not recursive, so a callback that called Send would
    // deadlock.
    if (!error) on_datagram({buffer.data(), size});
    ReceiveNext();
  }

  std::mutex mutex;
  Protocol::socket socket;
  OnDatagram on_datagram;
  std::array<char, 65536> buffer;
};

DatagramSocket::DatagramSocket(const std::string& address, int port, OnDatagram on_datagram)
    : io_thread_(IoThread::Share()),
      shared_(std::make_shared<Shared>(io_thread_->context(), std::move(on_datagram))) {
  const asio::ip::udp::endpoint peer(asio::ip::make_address(address), CheckedPort(port));
  shared_->socket.open(peer.protocol());
  shared_->Start(peer);
}

DatagramSocket::DatagramSocket(Icmp, const std::string& address, OnDatagram on_datagram)
    : io_thread_(IoThread::Share()),
      shared_(std::make_shared<Shared>(io_thread_->context(), std::move(on_datagram))) {
  const asio::ip::icmp::endpoint peer(asio::ip::make_address(address), 0);
  // The generic protocol pairs ICMP's family and protocol number with the datagram socket type;
  // asio's own icmp class would open a raw socket.
  const Protocol protocol(peer.protocol().family(), peer.protocol().protocol());
  std::error_code datagram_error;
  shared_->socket.open(protocol, datagram_error);
  if (datagram_error) {
    asio::ip::icmp::socket raw(io_thread_->context());
    std::error_code raw_error;
    raw.open(peer.protocol(), raw_error);
    if (raw_error) {
      base::Throw("the system allows neither an ICMP datagram socket ({}) nor a raw one ({})",
                  datagram_error.message(), raw_error.message());
    }
    // The raw descriptor changes owner here, so that receiving, sending and closing are the same
    // for both kinds.
    shared_->socket.assign(protocol, raw.release());
  }
  shared_->Start(Protocol::endpoint(peer.data(), peer.size(), protocol.protocol()));
}

DatagramSocket::~DatagramSocket() {
  // Waits for a callback that is running. Once the lock is released none can start, as OnReceived
  // finds the socket closed.
  const std::lock_guard lock(shared_->mutex);
  std::error_code ignored;
  shared_->socket.close(ignored);
  // Lets go of what the callback captured now, and not when the aborted receive completes.
  shared_->on_datagram = nullptr;
}

void DatagramSocket::Send(std::string_view datagram) {
  const std::lock_guard lock(shared_->mutex);
  const asio::const_buffer bytes(datagram.data(), datagram.size());
  std::error_code error;
  shared_->socket.send(bytes, 0, error);
  // The first failure may belong to an earlier datagram, and then this one has not left.
  if (error) shared_->socket.send(bytes, 0, error);
  if (error && error != asio::error::would_block && error != asio::error::no_buffer_space &&
      error != asio::error::connection_refused) {
    base::Throw("cannot send a datagram of {} bytes: {}", datagram.size(), error.message());
  }
}

}  // namespace tz
