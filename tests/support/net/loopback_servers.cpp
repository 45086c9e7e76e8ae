/*
 * Wraps plain sockets in an owning handle and builds small TCP and UDP servers on it. Sockets from
 * Socket::Bound don't block, so Accept and both Receive methods return at once when nothing waits.
 * TCP messages carry a length in front, and bytes of an unfinished one stay in unread_ until a
 * later Receive completes it.
 */
#include "support/net/loopback_servers.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/error.h"

namespace test {

Socket::Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

// The argument is taken by value, so after the swap it holds the old descriptor and closes it on
// its way out.
Socket& Socket::operator=(Socket other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

Socket::~Socket() {
  if (*this) close(descriptor_);
}

Socket Socket::Bound(int type, const std::string& address, int port) {
  // Only numeric addresses are accepted, so no name is looked up. The address also decides between
  // IPv4 and IPv6.
  const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = type};
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    base::Throw("{} is not an address", address);
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> local(found, &freeaddrinfo);
  // If socket() fails, the descriptor is -1 and bind fails in turn, so the one check below covers
  // both.
  Socket bound(socket(local->ai_family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (bind(bound.descriptor_, local->ai_addr, local->ai_addrlen) != 0) {
    base::Throw("cannot bind port {} of {}: error {}", port, address, errno);
  }
  return bound;
}

int Socket::port() const {
  sockaddr_in6 local{};  // both families keep the port in the same place
  socklen_t size = sizeof local;
  getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &size);
  return ntohs(local.sin6_port);
}

bool HasIpv6Loopback() {
  try {
    Socket::Bound(SOCK_DGRAM, "::1", 0);
    return true;
  } catch (const base::Error&) {
    return false;
  }
}

TcpServer::TcpServer(const std::string& address)
    : listener_(Socket::Bound(SOCK_STREAM, address, 0)) {
  listen(listener_.descriptor(), SOMAXCONN);
}

bool TcpServer::Accept() {
  // On Linux the accepted socket doesn't inherit the listener's non-blocking mode, which is why
  // SendBytes can wait for room.
  Socket client(accept4(listener_.descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
  if (!client) return false;
  const int on = 1;
  // Otherwise Nagle's algorithm could hold a small message back until earlier ones are
  // acknowledged.
  setsockopt(client.descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  client_ = std::move(client);
  unread_.clear();
  client_has_closed_ = false;
  return true;
}

void TcpServer::SendBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
    // process. A call may send only part of the bytes, hence the loop.
    const ssize_t sent = send(client_.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) base::Throw("the server cannot send: error {}", errno);
    bytes.remove_prefix(sent);
  }
}

std::string TcpServer::Framed(std::string_view body) {
  // The length takes two bytes, high byte first: a body of 300 bytes starts with 1 and 44. It must
  // stay below 65536 to fit.
  return std::string{static_cast<char>(body.size() / 256), static_cast<char>(body.size() % 256)}
      .append(body);
}

std::vector<std::string> TcpServer::Receive() {
  char block[16384];
  ssize_t count = 0;
  while ((count = recv(client_.descriptor(), block, sizeof block, MSG_DONTWAIT)) > 0) {
    unread_.append(block, count);
  }
  // A count of 0 is an orderly close. When there is merely nothing to read, recv fails with EAGAIN
  // and the flag stays as it was.
  if (count == 0 || errno == ECONNRESET) client_has_closed_ = true;

  std::vector<std::string> bodies;
  while (unread_.size() >= 2) {
    // Where char is signed, a length byte of 0x80 or more would be negative without these casts.
    const size_t size = static_cast<uint8_t>(unread_[0]) << 8 | static_cast<uint8_t>(unread_[1]);
    if (unread_.size() < 2 + size) break;
    bodies.push_back(unread_.substr(2, size));
    unread_.erase(0, 2 + size);
  }
  return bodies;
}

void TcpServer::ResetClient() {
  // Lingering for zero seconds makes close send a reset in place of the orderly end.
  const linger at_once{.l_onoff = 1, .l_linger = 0};
  setsockopt(client_.descriptor(), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
  CloseClient();
}

// The socket is bound but never listens, so connects are refused, and holding it keeps the port
// from being given away.
RefusingPort::RefusingPort() : socket_(Socket::Bound(SOCK_STREAM, "127.0.0.1", 0)) {}

UdpServer::UdpServer(const std::string& address, int port)
    : socket_(Socket::Bound(SOCK_DGRAM, address, port)) {}

std::optional<UdpServer::Datagram> UdpServer::Receive() {
  char bytes[65536];
  sockaddr_storage sender{};
  socklen_t sender_size = sizeof sender;
  const ssize_t size = recvfrom(socket_.descriptor(), bytes, sizeof bytes, 0,
                                reinterpret_cast<sockaddr*>(&sender), &sender_size);
  // An empty datagram has size 0 and is still returned.
  if (size < 0) return std::nullopt;
  return Datagram{std::string(bytes, size),
                  std::string(reinterpret_cast<const char*>(&sender), sender_size)};
}

void UdpServer::Send(const std::string& receiver, std::string_view bytes) {
  sendto(socket_.descriptor(), bytes.data(), bytes.size(), 0,
         reinterpret_cast<const sockaddr*>(receiver.data()),
         static_cast<socklen_t>(receiver.size()));
}

}  // namespace test
