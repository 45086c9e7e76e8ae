#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "core/containers/asyn_queue.h"
#include "core/single.h"

namespace tz {

class KcpClient;
class TcpSocketClient;
class UdpSocketClient;
enum class ConnectState;
enum class KcpClientEvent;

// The scripts' one door to the network: the game (TCP), battle (KCP) and chat (UDP) channels.
// Bodies are opaque. Any handler or callback may close or reconnect any channel.
class GameNetWork : public Single<GameNetWork> {
 public:
  using MessageHandler = base::Callback<void(const std::string& body)>;
  using TcpFailure = base::Callback<void(int connect_state)>;

  // While a handler is unset, its channel's bodies wait for it.
  MessageHandler HandleBuffer;
  MessageHandler HandleUdpBuffer;
  MessageHandler HandleChatUdpBuffer;

  GameNetWork();
  ~GameNetWork();

  // While a channel exists, these only store their arguments. The callbacks come through
  // MainDriver, a failure after the channel is gone. A host that does not resolve throws.
  void ConnectTcpSocket(const std::string& host, int port, base::Action on_success,
                        TcpFailure on_failure = nullptr);
  void ReconnectTcpSocket();
  void SendTcpMessage(std::string_view body);
  void CloseTcpSocket();

  // Starts over when a channel exists. The callbacks run inside the operation that causes them.
  void ConnectUdpSocket(const std::string& host, int port, base::Action on_success,
                        base::Action on_failure, base::Action on_disconnect);
  void SendUdpMessage(std::string_view message);
  void SimulateUdpFail();
  void CloseUdpSocket();

  // Does nothing while a channel exists. A host that does not resolve throws.
  void ConnectChatUdpSocket(const std::string& host, int port);
  void SendChatMessage(std::string_view body);
  void CloseChatUdpSocket();

  void Close();
  bool InNetWork() const;

  // Once a frame: polls the channels, then hands over every body; TCP, battle, chat. A handler's
  // error is passed on, and the remaining bodies wait for the next frame.
  void Update();

 private:
  using Inbox = AsynQueue<std::string>;

  // Each channel a connect makes gets its own number, so that an event of one that has left its
  // slot cannot close or report for the one that took its place.
  using ChannelId = uint64_t;

  void OnTcpNetStateHandler(ChannelId source, ConnectState state);
  void OnUdpNetStateHandler(ChannelId source, KcpClientEvent event, std::string message);
  static void Deliver(Inbox& inbox, const MessageHandler& handler);

  // Declared before the channels, which fill them until they close.
  Inbox tcp_messages_;
  Inbox kcp_messages_;
  Inbox chat_messages_;

  // Shared with the operation under way, in which a callback may empty the slot.
  std::shared_ptr<TcpSocketClient> tcp_;
  std::shared_ptr<KcpClient> kcp_;
  std::unique_ptr<UdpSocketClient> chat_;
  ChannelId last_id_ = 0;
  ChannelId tcp_id_ = 0;
  ChannelId kcp_id_ = 0;
  ChannelId closing_kcp_id_ = 0;  // a KCP client reports its own close after leaving the slot

  std::string tcp_host_;
  int tcp_port_ = 0;
  base::Action on_tcp_success_;
  TcpFailure on_tcp_failure_;
  base::Action on_udp_success_;
  base::Action on_udp_failure_;
  base::Action on_udp_disconnect_;
};

}  // namespace tz
