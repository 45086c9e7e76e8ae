/*
 * Keeps three channels behind one object and collects what they receive in one queue each, which
 * Update empties into the handlers after polling. TCP results are posted to MainDriver, while KCP
 * results call their callbacks directly. TCP and KCP events carry their channel's number, and
 * those from a channel that is neither in its slot nor, for KCP, just closing are dropped.
 * Operations in which a callback may empty the slot work on their own share of the channel.
 */
#include "net/game_net_work.h"

#include <fmt/core.h>

#include <utility>

#include "core/frame/main_driver.h"
#include "core/log/glog.h"
#include "engine/device/device.h"
#include "net/channels/kcp_client.h"
#include "net/channels/tcp_socket_client.h"
#include "net/channels/udp_socket_client.h"

namespace tz {

// The constructor and destructor are defined here because unique_ptr needs the complete channel
// type to destroy it, and the header only declares that type.
GameNetWork::GameNetWork() = default;
GameNetWork::~GameNetWork() = default;

void GameNetWork::ConnectTcpSocket(const std::string& host, int port, base::Action on_success,
                                   TcpFailure on_failure) {
  tcp_host_ = host;
  tcp_port_ = port;
  on_tcp_success_ = std::move(on_success);
  on_tcp_failure_ = std::move(on_failure);
  ReconnectTcpSocket();
}

void GameNetWork::ReconnectTcpSocket() {
  // A channel that is still connecting also counts, so a newly stored host is used only after the
  // slot has been emptied.
  if (tcp_) return;
  const auto channel = std::make_shared<TcpSocketClient>();
  const ChannelId id = ++last_id_;
  channel->OnMessage = [this](std::string_view body) { tcp_messages_.AddQueue(std::string(body)); };
  channel->OnTcpNetStateHandler.Add(
      [this, id](ConnectState state) { OnTcpNetStateHandler(id, state); });
  // The slot and number are set before Connect, because a connect that cannot start raises its
  // event inside that call and would otherwise be ignored.
  tcp_ = channel;
  tcp_id_ = id;
  try {
    channel->Connect(tcp_host_, tcp_port_);
  } catch (const std::exception&) {
    // A channel left here would make every later reconnect return early.
    tcp_.reset();
    throw;
  }
}

void GameNetWork::SendTcpMessage(std::string_view body) {
  if (const auto channel = tcp_) channel->SendMessage(body);
}

void GameNetWork::CloseTcpSocket() {
  // Emptying the slot first means that the ClientClose event raised by Close finds no channel and
  // is not reported as a failure.
  if (const auto channel = std::exchange(tcp_, nullptr)) channel->Close();
}

// The posted actions call whichever callback is stored by the time they run.
void GameNetWork::OnTcpNetStateHandler(ChannelId source, ConnectState state) {
  if (!tcp_ || source != tcp_id_ || state == ConnectState::ClientClose) return;
  MainDriver& driver = MainDriver::Instance();
  if (state == ConnectState::Connected) {
    GLog::Info(fmt::format("@net connect suc ip={},port={}", tcp_host_, tcp_port_));
    if (on_tcp_success_) driver.Invoke([] { Instance().on_tcp_success_(); });
    return;
  }
  GLog::Info(fmt::format("@net {}", base::NameOf(state)));
  if (on_tcp_failure_) {
    // The callback gets the enum's number, for example 4 for ServerClose.
    driver.Invoke([state] { Instance().on_tcp_failure_(static_cast<int>(state)); });
  }
  // The channel is still inside the call that raised this event. The share held by that caller
  // keeps it alive until the call returns.
  CloseTcpSocket();
}

void GameNetWork::ConnectUdpSocket(const std::string& host, int port, base::Action on_success,
                                   base::Action on_failure, base::Action on_disconnect) {
  on_udp_success_ = std::move(on_success);
  on_udp_failure_ = std::move(on_failure);
  on_udp_disconnect_ = std::move(on_disconnect);
  if (!kcp_) {
    const ChannelId id = ++last_id_;
    // An existing client is reused under its old number, so only a new one needs a handler.
    kcp_ = std::make_shared<KcpClient>(
        [this, id](KcpClientEvent event, std::string message, std::string_view /*reason*/) {
          OnUdpNetStateHandler(id, event, std::move(message));
        });
    kcp_id_ = id;
  }
  const auto channel = kcp_;
  channel->Connect(host, static_cast<uint16_t>(port));
}

void GameNetWork::SendUdpMessage(std::string_view message) {
  if (kcp_) kcp_->Send(message);
}

void GameNetWork::SimulateUdpFail() {
  if (const auto channel = kcp_) channel->SimulateConnectFail();
}

// The slot is emptied first, so that the disconnect callback can fill it again.
void GameNetWork::CloseUdpSocket() {
  const auto channel = std::exchange(kcp_, nullptr);
  if (!channel) return;
  // Lets the closing client's events through although its slot is empty. The earlier value is kept
  // because the disconnect callback may connect and close another client: closing 3, and 5 within
  // it, takes the field from 0 to 3, 5, 3 and back to 0.
  const ChannelId outer = std::exchange(closing_kcp_id_, kcp_id_);
  channel->Close();
  closing_kcp_id_ = outer;
}

void GameNetWork::OnUdpNetStateHandler(ChannelId source, KcpClientEvent event,
                                       std::string message) {
  // Numbers start at 1, so the resting value 0 of closing_kcp_id_ matches no channel.
  if (!(kcp_ && source == kcp_id_) && source != closing_kcp_id_) return;
  switch (event) {
    case KcpClientEvent::Connected:
      GLog::Info("@net Udp socket is connnect");
      return on_udp_success_();
    case KcpClientEvent::ConnectFailed:
      GLog::Info("@net Udp socket connect fail");
      return on_udp_failure_();
    case KcpClientEvent::Disconnect:
      GLog::Info("@net Udp socket is disconnect");
      return on_udp_disconnect_();
    case KcpClientEvent::RcvMsg:
      return kcp_messages_.AddQueue(std::move(message));
  }
}

void GameNetWork::ConnectChatUdpSocket(const std::string& host, int port) {
  if (chat_) return;
  auto channel = std::make_unique<UdpSocketClient>();
  // Added before the socket opens, because datagrams then arrive on the I/O thread and the
  // subscribers must no longer change.
  channel->OnMessage.Add(
      [this](std::string_view body) { chat_messages_.AddQueue(std::string(body)); });
  channel->Connect(host, port);
  // A channel that failed to open is dropped, so the next call can try again.
  if (channel->is_open()) chat_ = std::move(channel);
}

void GameNetWork::SendChatMessage(std::string_view body) {
  if (chat_) chat_->SendMessage(body);
}

void GameNetWork::CloseChatUdpSocket() { chat_.reset(); }

void GameNetWork::Close() {
  CloseTcpSocket();
  CloseUdpSocket();
  CloseChatUdpSocket();
}

bool GameNetWork::InNetWork() const {
  return engine::Device::Get().reachability != engine::NetworkReachability::NotReachable;
}

void GameNetWork::Update() {
  if (const auto channel = tcp_) channel->Update();
  if (const auto channel = kcp_) channel->Update();
  // Polling comes first, so bodies it has just queued are delivered in the same frame.
  Deliver(tcp_messages_, HandleBuffer);
  Deliver(kcp_messages_, HandleUdpBuffer);
  Deliver(chat_messages_, HandleChatUdpBuffer);
}

// `handler` is the member itself: a script may replace or unset it between two bodies. Datagrams
// that arrive meanwhile wait, or a flood would never let the frame end.
void GameNetWork::Deliver(Inbox& inbox, const MessageHandler& handler) {
  // The count is read once: with 3 bodies waiting and 2 more arriving meanwhile, 3 are handled now
  // and 2 in the next frame. A body leaves the queue before its handler runs, so one whose handler
  // throws is not delivered again.
  for (int left = inbox.Count(); left > 0 && handler; --left) handler(inbox.Dequeue());
}

}  // namespace tz
