#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace tz {

class KcpLink;

// A KCP client for servers without a handshake: it picks the conversation id itself.
class UdpSocket2 {
 public:
  using Handler = base::Callback<void(std::string_view message)>;

  explicit UdpSocket2(Handler handler) : handler_(std::move(handler)) {}

  // Takes address literals only. Throws when the socket cannot be made.
  void Connect(const std::string& address, int port);
  void Send(std::string_view message);

  // Hands over the messages that have arrived and sends what is due.
  void Update();
  void Close() { link_.reset(); }

 private:
  Handler handler_;
  std::shared_ptr<KcpLink> link_;
};

}  // namespace tz
