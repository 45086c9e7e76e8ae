/*
 * Carries datagrams from the socket through a queue into the KCP endpoint, and gives back the
 * messages they complete.
 */
#include "net/channels/kcp_link.h"

#include <chrono>

namespace tz {

uint32_t KcpNow() {
  using namespace std::chrono;
  // Measured once, at the first call; after that only the steady clock moves the result.
  static const auto kUtcOffset =
      system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch();
  const auto utc = steady_clock::now().time_since_epoch() + kUtcOffset;
  return static_cast<uint32_t>(round<milliseconds>(utc).count());
}

KcpLink::KcpLink(const std::string& address, int port)
    : socket_(address, port,
              [this](std::string_view datagram) { received_.AddQueue(std::string(datagram)); }) {}

std::optional<std::string> KcpLink::TakeDatagram() {
  if (received_.Count() == 0) return std::nullopt;
  return received_.Dequeue();
}

void KcpLink::Start(uint32_t conversation) {
  endpoint_.emplace(conversation, [this](std::string_view datagram) { SendDatagram(datagram); });
}

std::vector<std::string> KcpLink::Receive(uint32_t now) {
  std::vector<std::string> messages;
  // The count is taken once, so datagrams that arrive during the loop wait for the next call and
  // cannot prolong this one.
  for (int left = received_.Count(); left > 0; --left) {
    endpoint_->Input(received_.Dequeue(), now);
    // One datagram may complete several messages, or none, so the endpoint is emptied after each.
    while (std::optional<std::string> message = endpoint_->Receive()) {
      messages.push_back(std::move(*message));
    }
  }
  return messages;
}

}  // namespace tz
