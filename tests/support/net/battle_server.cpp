/*
 * Serves many clients over one UDP socket, with a KCP endpoint for each sender address. Poll
 * drives it: it first reads every waiting datagram, then takes the finished messages from each
 * endpoint and updates it.
 */
#include "support/net/battle_server.h"

#include "net/channels/kcp_link.h"

namespace test {

BattleServer::Client& BattleServer::ClientAt(const std::string& address) {
  for (Client& client : clients_) {
    if (client.address == address) return client;
  }
  // No two of its bytes are alike, so a client that reads them in the wrong order is not heard.
  const uint32_t conversation = 0x81020304 + client_count();
  std::string reply;
  // High byte first: the first client's number, 0x81020304, is sent as 81 02 03 04.
  for (const int shift : {24, 16, 8, 0}) reply += static_cast<char>(conversation >> shift);
  // The lambda holds this, so the server must not be moved once it has a client.
  const auto output = [this, address](std::string_view datagram) {
    if (!loses_(random_)) udp_.Send(address, datagram);
  };
  clients_.push_back({address, reply, tz::kcp::Endpoint(conversation, output)});
  return clients_.back();
}

std::vector<BattleServer::Message> BattleServer::Poll() {
  const uint32_t now = tz::KcpNow();
  while (const std::optional<UdpServer::Datagram> datagram = udp_.Receive()) {
    Client& client = ClientAt(datagram->sender);
    // Four zero bytes are a probe. A repeated probe gets the same reply, because the conversation
    // is stored with the address.
    if (datagram->bytes == std::string(4, '\0')) {
      udp_.Send(client.address, client.conversation);
    } else if (!loses_(random_)) {
      client.endpoint.Input(datagram->bytes, now);
    }
  }

  std::vector<Message> messages;
  for (int client = 0; client < client_count(); ++client) {
    tz::kcp::Endpoint& endpoint = clients_[client].endpoint;
    while (std::optional<std::string> body = endpoint.Receive()) {
      messages.push_back({client, std::move(*body)});
    }
    endpoint.Update(now);
  }
  return messages;
}

void BattleServer::Broadcast(std::string_view body) {
  for (Client& client : clients_) client.endpoint.Send(body);
}

}  // namespace test
