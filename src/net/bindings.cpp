#include "net/channels/tcp_socket_client.h"
#include "net/game_net_work.h"
#include "net/ping/net_ping.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(Network) {
  using script::Defaults;

  bind.Enum<ConnectState>("Vek.TZ.ConnectState");

  bind.Class<GameNetWork>("Vek.TZ.GameNetWork")
      .Singleton()
      .Field("HandleBuffer", &GameNetWork::HandleBuffer)
      .Field("HandleUdpBuffer", &GameNetWork::HandleUdpBuffer)
      .Field("HandleChatUdpBuffer", &GameNetWork::HandleChatUdpBuffer)
      .Method("ConnectTcpSocket", &GameNetWork::ConnectTcpSocket, Defaults(nullptr))
      .Method("ReconnectTcpSocket", &GameNetWork::ReconnectTcpSocket)
      .Method("SendTcpMessage", &GameNetWork::SendTcpMessage)
      .Method("CloseTcpSocket", &GameNetWork::CloseTcpSocket)
      .Method("ConnectUdpSocket", &GameNetWork::ConnectUdpSocket)
      .Method("SendUdpMessage", &GameNetWork::SendUdpMessage)
      .Method("SimulateUdpFail", &GameNetWork::SimulateUdpFail)
      .Method("CloseUdpSocket", &GameNetWork::CloseUdpSocket)
      .Method("ConnectChatUdpSocket", &GameNetWork::ConnectChatUdpSocket)
      .Method("SendChatMessage", &GameNetWork::SendChatMessage)
      .Method("CloseChatUdpSocket", &GameNetWork::CloseChatUdpSocket)
      .Method("Close", &GameNetWork::Close)
      .Method("InNetWork", &GameNetWork::InNetWork);

  bind.Class<NetPing>()
      .Static("Parse", &NetPing::Parse)
      .Static("Connect", &NetPing::Connect, Defaults(NetPing::kDefaultTimeout));
}

}  // namespace tz
