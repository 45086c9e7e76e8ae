/*
 * Runs the battle channel step by step from Update, with link_ as its state: none when idle, not
 * started during the handshake, started during the conversation. Connect opens the link,
 * StepHandshake probes until a reply names a conversation, and StepConversation passes messages on
 * and sends what is due. The handler may drop or replace link_, so code that continues after
 * calling it must compare again.
 */
#include "net/channels/kcp_client.h"

#include <utility>

#include "engine/device/console.h"
#include "net/channels/kcp_link.h"
#include "net/socket/address.h"

namespace tz {
namespace {

constexpr uint32_t kHandshakeTimeoutMs = 5000;
constexpr uint32_t kProbeIntervalMs = 500;
constexpr std::string_view kProbe("\0\0\0\0", 4);

// The reply's last four bytes, most significant first; 0 for a reply that names none.
uint32_t ConversationOf(std::string_view reply) {
  if (reply.size() < 4) return 0;
  uint32_t conversation = 0;
  // Reply bytes ending in 00 00 01 02 give 1 * 256 + 2 = 258.
  for (const char byte : reply.substr(reply.size() - 4)) {
    conversation = conversation << 8 | static_cast<uint8_t>(byte);
  }
  return conversation;
}

}  // namespace

KcpClient::KcpClient(Handler handler, Clock clock)
    : handler_(std::move(handler)), clock_(clock ? std::move(clock) : Clock(&KcpNow)) {}

void KcpClient::Connect(const std::string& host, uint16_t port) {
  link_.reset();
  try {
    link_ = std::make_shared<KcpLink>(ResolveHost(host).front(), port);
  } catch (const std::exception& error) {
    return FailBecause(error);
  }
  connect_started_at_ = clock_();
  probed_at_.reset();
}

void KcpClient::Update() {
  if (connected()) {
    StepConversation(clock_());
  } else if (link_) {
    StepHandshake(clock_());
  }
}

void KcpClient::StepHandshake(uint32_t now) {
  // Unsigned subtraction stays right when the clock wraps: from 4294967000 to 200 is 496 ms.
  if (now - connect_started_at_ > kHandshakeTimeoutMs) {
    link_.reset();
    return handler_(KcpClientEvent::ConnectFailed, {}, "Timeout");
  }
  // Connect empties probed_at_, so the first probe goes out at the first update without waiting
  // for the interval.
  if (!probed_at_ || now - *probed_at_ > kProbeIntervalMs) {
    probed_at_ = now;
    try {
      link_->SendDatagram(kProbe);
    } catch (const std::exception& error) {
      return FailBecause(error);
    }
  }
  const std::optional<std::string> reply = link_->TakeDatagram();
  // A reply that yields 0 is used up and ignored, and the handshake goes on.
  if (const uint32_t conversation = reply ? ConversationOf(*reply) : 0) {
    link_->Start(conversation);
    handler_(KcpClientEvent::Connected, {}, {});
  }
}

void KcpClient::StepConversation(uint32_t now) {
  // This copy keeps the link alive while the handler closes or reconnects; the comparison in the
  // loop then drops the old link's remaining messages.
  const std::shared_ptr<KcpLink> link = link_;
  for (std::string& message : link->Receive(now)) {
    handler_(KcpClientEvent::RcvMsg, std::move(message), {});
    if (link != link_) return;
  }
  try {
    link->Update(now);
  } catch (const std::exception& error) {
    FailBecause(error);
  }
}

void KcpClient::Send(std::string_view message) {
  kcp::Endpoint::CheckMessageSize(message);
  if (connected()) link_->Send(message);
}

void KcpClient::Close() {
  // Dropped before the event, so a handler that reconnects at once does not lose its new link. The
  // event comes even if there was no link.
  link_.reset();
  handler_(KcpClientEvent::Disconnect, {}, "Closed");
}

void KcpClient::SimulateConnectFail() { Fail(); }

void KcpClient::FailBecause(const std::exception& error) {
  engine::Console::Error(error.what());
  Fail();
}

// A handshake goes on: its next probe may find the network back.
void KcpClient::Fail() {
  if (connected()) link_.reset();
  handler_(KcpClientEvent::ConnectFailed, {}, "UnAvailable");
}

bool KcpClient::connected() const { return link_ && link_->started(); }

}  // namespace tz
