#pragma once

#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "net/kcp/endpoint.h"
#include "support/net/loopback_servers.h"

namespace test {

// The server's end of the battle channel, for any number of clients: the handshake, then KCP.
// Clients are numbered from 0 in the order of their first probe.
class BattleServer {
 public:
  struct Message {
    int client;
    std::string body;
  };

  explicit BattleServer(const std::string& address = "127.0.0.1") : udp_(address) {}

  int port() const { return udp_.port(); }
  int client_count() const { return static_cast<int>(clients_.size()); }

  // The share of the conversations' datagrams to lose, in each direction. Handshakes are spared.
  void set_loss(double share) { loses_ = std::bernoulli_distribution(share); }

  // Answers probes, sends what is due, and hands over the messages that have arrived. Call it
  // every few milliseconds.
  std::vector<Message> Poll();

  void Send(int client, std::string_view body) { clients_.at(client).endpoint.Send(body); }
  void Broadcast(std::string_view body);

 private:
  struct Client {
    std::string address;
    std::string conversation;  // as the handshake's reply
    tz::kcp::Endpoint endpoint;
  };

  Client& ClientAt(const std::string& address);

  UdpServer udp_;
  std::deque<Client> clients_;
  std::minstd_rand random_;
  std::bernoulli_distribution loses_{0};
};

}  // namespace test
