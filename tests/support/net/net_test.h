#pragma once

#include <gmock/gmock.h>

#include "core/frame/main_driver.h"
#include "core/log/glog.h"
#include "net/game_net_work.h"
#include "support/engine/engine_test.h"
#include "support/net/battle_server.h"
#include "support/net/loopback_servers.h"

namespace test {

// Steps the network as the host's frame does, and writes down what the scripts would hear.
class NetTest : public EngineTest {
 protected:
  // The resolver refuses this name without asking a server.
  static constexpr char kUnknownHost[] = "no..such.host";

  NetTest() {
    net.HandleBuffer = [this](const std::string& body) { heard.push_back("tcp " + body); };
    net.HandleUdpBuffer = [this](const std::string& body) { heard.push_back("kcp " + body); };
    net.HandleChatUdpBuffer = [this](const std::string& body) { heard.push_back("chat " + body); };
  }

  base::Action Note(const std::string& text) {
    return [this, text] { heard.push_back(text); };
  }

  void Step() {
    net.Update();
    tz::MainDriver::Instance().Update();
  }

  [[nodiscard]] bool StepUntil(const std::function<bool()>& done) {
    return RunUntil([&] {
      Step();
      return done();
    });
  }

  // Steps until `count` things were heard, and takes them. `serve` runs in every frame.
  std::vector<std::string> Hear(size_t count, const base::Action& serve = nullptr) {
    EXPECT_TRUE(StepUntil([&] {
      serve();
      return heard.size() >= count;
    }));
    return std::exchange(heard, {});
  }

  UdpServer::Datagram AwaitDatagram(UdpServer& server) {
    std::optional<UdpServer::Datagram> datagram;
    EXPECT_TRUE(RunUntil([&] { return datagram || (datagram = server.Receive()); }));
    return datagram.value();
  }

  tz::GameNetWork& net = tz::GameNetWork::Instance();
  std::vector<std::string> heard;
};

}  // namespace test
