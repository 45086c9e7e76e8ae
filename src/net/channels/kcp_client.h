#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace tz {

class KcpLink;

enum class KcpClientEvent { Connected = 0, ConnectFailed = 1, Disconnect = 2, RcvMsg = 3 };

// The battle channel. It sends four zero bytes until the server answers with a conversation id,
// and speaks KCP from then on. A link that merely falls silent is not reported.
class KcpClient {
 public:
  // Runs on the main thread, inside the operation that caused the event. It may close or
  // reconnect the client, but must not destroy it.
  using Handler =
      base::Callback<void(KcpClientEvent event, std::string message, std::string_view reason)>;
  using Clock = base::Callback<uint32_t()>;  // milliseconds

  explicit KcpClient(Handler handler, Clock clock = nullptr);

  // Starts over on a new socket. Every outcome is an event.
  void Connect(const std::string& host, uint16_t port);
  void Update();

  // Dropped unless connected. Throws for a message of 128 fragments or more.
  void Send(std::string_view message);
  void Close();
  void SimulateConnectFail();

 private:
  void StepHandshake(uint32_t now);
  void StepConversation(uint32_t now);
  void FailBecause(const std::exception& error);
  void Fail();
  bool connected() const;

  Handler handler_;
  Clock clock_;
  std::shared_ptr<KcpLink> link_;  // none once failed or closed, so that nothing piles up
  uint32_t connect_started_at_ = 0;
  std::optional<uint32_t> probed_at_;
};

}  // namespace tz
