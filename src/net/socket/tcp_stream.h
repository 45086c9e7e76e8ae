#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tz {

class IoThread;

// One TCP connection, polled from the main thread. Destroying it closes the socket.
class TcpStream {
 public:
  // Starts to connect, trying the addresses in turn. Throws when no attempt can be started.
  TcpStream(const std::vector<std::string>& addresses, int port);
  ~TcpStream();
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;

  // Nothing while the connect is under way.
  std::optional<std::error_code> connect_result() const;

  // Never blocks: 0 when nothing waits. An orderly close by the peer is an error too.
  size_t Read(std::span<char> buffer, std::error_code& error);

  // Blocks for a second at most. After an error, a part of the bytes may have left.
  std::error_code Write(std::string_view bytes);

 private:
  struct Shared;

  std::shared_ptr<IoThread> io_thread_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tz
