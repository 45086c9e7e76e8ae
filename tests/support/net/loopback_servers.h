#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Servers on the loopback interface. They have no threads: a test polls them between frames, or
// from one thread of its own. They use plain sockets and share no code with the client.
namespace test {

// A socket that closes when it goes.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  Socket(Socket&& other) noexcept;
  Socket& operator=(Socket other) noexcept;
  ~Socket();

  // Non-blocking; port 0 takes a free one. Throws when the address cannot be had.
  static Socket Bound(int type, const std::string& address, int port);

  explicit operator bool() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }
  int port() const;

 private:
  int descriptor_ = -1;
};

bool HasIpv6Loopback();

// The game server's end of the TCP channel, for one client at a time.
class TcpServer {
 public:
  explicit TcpServer(const std::string& address = "127.0.0.1");
  int port() const { return listener_.port(); }

  // Takes a waiting client in place of the present one. False when none waits.
  bool Accept();

  // These block while the client's buffers are full.
  void SendBytes(std::string_view bytes);
  void SendBody(std::string_view body) { SendBytes(Framed(body)); }
  static std::string Framed(std::string_view body);

  // The bodies that have arrived whole since the last call.
  std::vector<std::string> Receive();
  bool client_has_closed() const { return client_has_closed_; }  // as of the last Receive

  void CloseClient() { client_ = {}; }
  void ResetClient();

 private:
  Socket listener_;
  Socket client_;
  std::string unread_;
  bool client_has_closed_ = false;
};

// A port on which connects are refused.
class RefusingPort {
 public:
  RefusingPort();
  int port() const { return socket_.port(); }

 private:
  Socket socket_;
};

class UdpServer {
 public:
  struct Datagram {
    std::string bytes;
    std::string sender;  // a socket address, as bytes
  };

  explicit UdpServer(const std::string& address = "127.0.0.1", int port = 0);
  int port() const { return socket_.port(); }

  std::optional<Datagram> Receive();
  void Send(const std::string& receiver, std::string_view bytes);

 private:
  Socket socket_;
};

}  // namespace test
