#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"

namespace tz {

enum class ConnectState {
  Connected = 0,
  ConnectFail = 1,
  ConnectTimeOut = 2,  // the connect could not even be started
  ClientClose = 3,
  ServerClose = 4,
  SendFail = 5,
};
ENUM_NAMES(ConnectState, Connected, ConnectFail, ConnectTimeOut, ClientClose, ServerClose,
           SendFail);

// The game channel: length-prefixed bodies over one TCP connection. Only the connect runs on the
// I/O thread; every event is raised on the main thread. A subscriber may close or reconnect the
// channel, but must not destroy it during the event.
class TcpSocketClient {
 public:
  // Not an Event, whose bookkeeping would cost more than receiving a short body does. The body
  // lasts for the call, and the handler stays the same during it.
  std::function<void(std::string_view body)> OnMessage;
  base::Event<ConnectState> OnTcpNetStateHandler;

  // Throws when the host does not resolve; any other outcome is a state event.
  void Connect(const std::string& host, int port);
  bool IsConnected() const { return connection_ && status_ == ConnectState::Connected; }

  // Reports a connect that has ended, or else raises the bodies that have arrived. Never blocks.
  void Update();

  // Throws for a body of more than 65,535 bytes, which leaves the connection as it is.
  void SendMessage(std::string_view body);
  void Close();

 private:
  struct Connection;

  void ReportConnectResult();
  void ReadBodies();
  void SetStatus(ConnectState status);

  std::shared_ptr<Connection> connection_;
  ConnectState status_ = ConnectState::ClientClose;
};

}  // namespace tz
