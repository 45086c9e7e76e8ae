/*
 * Runs at most one TCP connection from a per-frame poll: Connect starts it, and each Update either
 * looks for the connect's result or reads what has arrived and splits it into bodies. The stream,
 * the splitter's unfinished input and the connecting flag live in one shared object, so replacing
 * it drops all of them together. State changes go through SetStatus, which stores the state before
 * raising the event, so subscribers already see the new one.
 */
#include "net/channels/tcp_socket_client.h"

#include "core/log/glog.h"
#include "net/channels/frame_splitter.h"
#include "net/socket/address.h"
#include "net/socket/tcp_stream.h"

namespace tz {
namespace {

// Far more than the socket holds, so it ends a frame's reading only when a server never pauses.
constexpr size_t kMaxBytesPerUpdate = 1 << 20;

void LogConnectFail(const std::string& reason) { GLog::Warning("ConnectFail-->" + reason); }

}  // namespace

struct TcpSocketClient::Connection {
  Connection(const std::vector<std::string>& addresses, int port) : stream(addresses, port) {}

  TcpStream stream;
  FrameSplitter splitter;
  bool connecting = true;
};

void TcpSocketClient::Connect(const std::string& host, int port) {
  Close();
  const std::vector<std::string> addresses = ResolveHost(host);
  try {
    connection_ = std::make_shared<Connection>(addresses, port);
  } catch (const std::exception& error) {
    LogConnectFail(error.what());
    SetStatus(ConnectState::ConnectTimeOut);
  }
}

void TcpSocketClient::Update() {
  // Never both in one frame, so that the scripts hear of the connection before its first body.
  if (IsConnected()) {
    ReadBodies();
  } else {
    ReportConnectResult();
  }
}

void TcpSocketClient::ReportConnectResult() {
  // The flag makes a result count once. It is separate from the status, so a send that fails
  // before the connect has ended does not stop the result from being reported.
  if (!connection_ || !connection_->connecting) return;
  const std::optional<std::error_code> result = connection_->stream.connect_result();
  if (!result) return;
  connection_->connecting = false;
  if (*result) LogConnectFail(result->message());
  SetStatus(*result ? ConnectState::ConnectFail : ConnectState::Connected);
}

void TcpSocketClient::ReadBodies() {
  // The local share keeps the splitter, and the body being viewed, alive when a handler closes or
  // reconnects the channel.
  const std::shared_ptr<Connection> connection = connection_;
  for (size_t total = 0;;) {
    while (const std::optional<std::string_view> body = connection->splitter.NextBody()) {
      if (OnMessage) OnMessage(*body);
      // A close or reconnect changes the pointer, while a failed send inside the handler keeps the
      // pointer and changes only the status, so both are checked.
      if (connection != connection_ || !IsConnected()) return;
    }
    // Tested only after the splitter has run out of whole bodies, so none is left behind by the
    // limit.
    if (total >= kMaxBytesPerUpdate) return;

    std::error_code error;
    const size_t count = connection->stream.Read(connection->splitter.Room(), error);
    if (error) {
      SetStatus(ConnectState::ServerClose);
      GLog::Info("net serverClose -->" + error.message());
    }
    if (count == 0) return;
    connection->splitter.Commit(count);
    total += count;
  }
}

void TcpSocketClient::SendMessage(std::string_view body) {
  if (!connection_) return;
  // Built before the state is checked, so a body that is too long throws without any state event.
  const std::string frame = MakeFrame(body);
  if (!IsConnected()) {
    SetStatus(ConnectState::SendFail);
    GLog::Info("socket is not connect but you try to send proto");
  } else if (const std::error_code error = connection_->stream.Write(frame)) {
    SetStatus(ConnectState::SendFail);
    GLog::Info("cannot send a TCP message: " + error.message());
  }
}

void TcpSocketClient::Close() {
  if (!connection_) return;
  // Emptied before the event, so a subscriber that calls Close again returns at once.
  connection_.reset();
  SetStatus(ConnectState::ClientClose);
}

void TcpSocketClient::SetStatus(ConnectState status) {
  status_ = status;
  OnTcpNetStateHandler(status);
}

}  // namespace tz
