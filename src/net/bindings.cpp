/*
 * Registers the network layer with the script runtime: the ConnectState enum, GameNetWork and
 * NetPing. Scripts drive the game, battle and chat channels through one GameNetWork object, while
 * NetPing is used through static functions. The quoted names are what scripts see, so a C++ member
 * can be renamed without touching scripts, but a changed string breaks them.
 */
#include "net/channels/tcp_socket_client.h"
#include "net/game_net_work.h"
#include "net/ping/net_ping.h"
#include "script/binding.h"

namespace tz {

// A Doc with two strings gives the parameter names first and the description second. Both are
// plain text, so they must be kept in step with the C++ signature by hand.
SCRIPT_BINDINGS(Network) {
  using script::Defaults;
  using script::Doc;

  // Gives scripts the values to compare with the number that the failure callback of
  // ConnectTcpSocket receives.
  bind.Enum<ConnectState>("Vek.TZ.ConnectState");

  // Incoming data goes to the handler fields and not to the callbacks of the Connect methods, so a
  // script that wants the first message sets its field before it connects.
  bind.Class<GameNetWork>("Vek.TZ.GameNetWork")
      .Singleton()
      .Field("HandleBuffer", &GameNetWork::HandleBuffer,
             Doc("Receives each game TCP body whole, as a string; nil for none"))
      .Field("HandleUdpBuffer", &GameNetWork::HandleUdpBuffer,
             Doc("Receives each battle KCP message whole, as a string; nil for none"))
      .Field("HandleChatUdpBuffer", &GameNetWork::HandleChatUdpBuffer,
             Doc("Receives each chat datagram, as a string; nil for none"))
      .Method("ConnectTcpSocket", &GameNetWork::ConnectTcpSocket, Defaults(nullptr),
              Doc("host, port, success, failure",
                  "Connects the game channel; failure gets the ConnectState number"))
      .Method("ReconnectTcpSocket", &GameNetWork::ReconnectTcpSocket,
              Doc("Connects again to the last host and port, with the same callbacks"))
      .Method("SendTcpMessage", &GameNetWork::SendTcpMessage,
              Doc("bytes", "Sends one body of at most 65535 bytes; nothing without a channel"))
      .Method("CloseTcpSocket", &GameNetWork::CloseTcpSocket,
              Doc("Closes the game channel; no callback runs"))
      .Method("ConnectUdpSocket", &GameNetWork::ConnectUdpSocket,
              Doc("host, port, success, failure, disconnect", "Connects the battle KCP channel"))
      .Method("SendUdpMessage", &GameNetWork::SendUdpMessage,
              Doc("bytes", "Sends one battle message, reliably, while connected"))
      .Method("SimulateUdpFail", &GameNetWork::SimulateUdpFail,
              Doc("Makes the battle channel fail as if the link broke, for tests"))
      .Method("CloseUdpSocket", &GameNetWork::CloseUdpSocket,
              Doc("Closes the battle channel; its disconnect callback runs before this returns"))
      .Method("ConnectChatUdpSocket", &GameNetWork::ConnectChatUdpSocket,
              Doc("host, port", "Opens the chat channel to that server"))
      .Method("SendChatMessage", &GameNetWork::SendChatMessage,
              Doc("bytes", "Sends one chat datagram; nothing without a channel"))
      .Method("CloseChatUdpSocket", &GameNetWork::CloseChatUdpSocket,
              Doc("Closes the chat channel"))
      .Method("Close", &GameNetWork::Close, Doc("Closes all three channels: TCP, KCP, then chat"))
      .Method("InNetWork", &GameNetWork::InNetWork,
              Doc("Whether the device has any network: carrier data or a local one"));

  // The units differ: timeOut is in seconds and the result in milliseconds. A script must test for
  // -1 before it uses the result as a duration.
  bind.Class<NetPing>()
      .Static("Parse", &NetPing::Parse,
              Doc("hostorip", "The address as text: the literal, or the name's first address"))
      .Static("Connect", &NetPing::Connect, Defaults(NetPing::kDefaultTimeout),
              Doc("ip, callback, timeOut",
                  "Pings; calls back once with milliseconds, -1 after timeOut seconds"));
}

}  // namespace tz
