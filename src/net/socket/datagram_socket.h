#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tz {

class IoThread;

// A socket that exchanges datagrams with one address. It receives until it is destroyed, whatever
// errors come on the way.
class DatagramSocket {
 public:
  // Runs on the I/O thread, never after the socket is destroyed, and must not use the socket.
  using OnDatagram = std::function<void(std::string_view)>;

  // UDP. Throws when the socket cannot be made or the address has no route.
  DatagramSocket(const std::string& address, int port, OnDatagram on_datagram);

  // ICMP: an unprivileged datagram socket where the system allows one, else a raw socket, whose
  // IPv4 datagrams arrive with their IP header. Throws when it allows neither.
  struct Icmp {};
  DatagramSocket(Icmp, const std::string& address, OnDatagram on_datagram);

  ~DatagramSocket();
  DatagramSocket(const DatagramSocket&) = delete;
  DatagramSocket& operator=(const DatagramSocket&) = delete;

  // Never blocks. A datagram that finds no room or no listener is lost in silence, like any other;
  // throws when the system refuses to send.
  void Send(std::string_view datagram);

 private:
  struct Shared;

  std::shared_ptr<IoThread> io_thread_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tz
