/*
 * Drives the three network channels from Lua scripts against echo servers that the test polls
 * itself. The fixture publishes the servers' ports and a `note` helper as Lua globals; a script
 * connects with notes as its callbacks and handlers, and AwaitNotes serves the echoes between
 * frames until the Lua table `heard` is long enough. Since the notes all go to that one table, the
 * joined text shows the order of events across channels.
 */
#include "support/script/script_test.h"

#include "support/net/net_test.h"

namespace tz {
namespace {

// Three servers that send every message back; the game server hangs up after "bye".
class NetScriptTest : public test::NetTest, public test::Scripting {
 protected:
  NetScriptTest() {
    SetGlobal("game_port", game_.port());
    SetGlobal("battle_port", battle_.port());
    SetGlobal("chat_port", chat_.port());
    RunLua(R"(
      net = Vek.TZ.GameNetWork.Instance
      host = Vek.TZ.NetPing.Parse("127.0.0.1")
      heard = {}
      function note(what) return function(detail) heard[#heard + 1] = what .. (detail or "") end end
    )");
  }

  void Serve() {
    game_.Accept();
    for (const std::string& body : game_.Receive()) {
      game_.SendBody(body);
      // The echo goes out before the hang-up, so the script hears "tcp bye" ahead of the end.
      if (body == "bye") game_.CloseClient();
    }
    for (const auto& [client, body] : battle_.Poll()) battle_.Send(client, body);
    while (const auto datagram = chat_.Receive()) chat_.Send(datagram->sender, datagram->bytes);
  }

  // Runs until the script has noted `count` things, and takes them.
  std::string AwaitNotes(int count) {
    EXPECT_TRUE(StepUntil([&] {
      Serve();
      return Eval("#heard").As<int>() >= count;
    }));
    const std::string notes = Eval("table.concat(heard, '|')").As<std::string>();
    // `note` looks the global up on each call, so functions it made earlier write into the new
    // table.
    RunLua("heard = {}");
    return notes;
  }

 private:
  test::TcpServer game_;
  test::BattleServer battle_;
  test::UdpServer chat_;
};

TEST_F(NetScriptTest, TalksOnAllThreeChannelsAndHearsThemInTheirOrder) {
  RunLua(R"(
    net.HandleBuffer, net.HandleUdpBuffer, net.HandleChatUdpBuffer = nil, nil, nil
    net:ConnectTcpSocket(host, game_port, note("up"))
    net:ConnectUdpSocket(host, battle_port, note("up"), note("failed"), note("closed"))
    net:ConnectChatUdpSocket(host, chat_port)
  )");
  EXPECT_EQ(AwaitNotes(2), "up|up");

  // Sent as chat, battle, game, but expected below as game, battle, chat: the frame's own order
  // decides, not the order of sending. The zero and 255 bytes show that Lua strings pass through
  // unaltered.
  RunLua(R"(
    net:SendChatMessage("c\0")
    net:SendUdpMessage("b\255")
    net:SendTcpMessage("1")
    net:SendTcpMessage("2")
  )");
  // With no handlers the echoes wait, so that one frame hands over all of them.
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] {
    Serve();
    return ++frames > 300;
  }));
  RunLua(R"(
    net.HandleChatUdpBuffer, net.HandleUdpBuffer = note("chat "), note("kcp ")
    net.HandleBuffer = note("tcp ")
  )");
  // The final zero is appended as a character because it would end a plain literal.
  EXPECT_EQ(AwaitNotes(4), std::string("tcp 1|tcp 2|kcp b\xff|chat c") + '\0');

  ExpectLuaError("net:SendTcpMessage(('x'):rep(65536))", "at most 65535 bytes");
  // 127 * 1376 is 174752, so this is one byte over the limit.
  ExpectLuaError("net:SendUdpMessage(('x'):rep(127 * 1376 + 1))", "at most 174752 bytes");
  RunLua("assert(net:InNetWork()); net:SimulateUdpFail(); net:Close()");
  EXPECT_EQ(AwaitNotes(2), "failed|closed");
}

TEST_F(NetScriptTest, AHandlerMayCloseOrReconnectItsOwnChannel) {
  // Each echo makes its handler start the channel over and send the next number.
  RunLua(R"(
    local function again(name, close, start)
      return function(body)
        net[close](net)
        if body == "3" then note(name)() else start(tostring(body + 1)) end
      end
    end
    local function tcp(n)
      net:ConnectTcpSocket(host, game_port, function() net:SendTcpMessage(n) end, note("failed"))
    end
    local function kcp(n)
      net:ConnectUdpSocket(host, battle_port, function() net:SendUdpMessage(n) end, nil, nil)
    end
    local function chat(n)
      net:ConnectChatUdpSocket(host, chat_port)
      net:SendChatMessage(n)
    end
    net.HandleBuffer = again("done", "CloseTcpSocket", tcp)
    net.HandleUdpBuffer = again("done", "CloseUdpSocket", kcp)
    net.HandleChatUdpBuffer = again("done", "CloseChatUdpSocket", chat)
    tcp("1"); kcp("1"); chat("1")
  )");
  // Each channel is connected three times: "1" + 1 makes the handler send "2", then "3", and the
  // echo of "3" is noted instead of restarting.
  EXPECT_EQ(AwaitNotes(3), "done|done|done");
}

TEST_F(NetScriptTest, HearsWhyTheGameChannelEndedAndReconnects) {
  ExpectLuaError("net:ConnectTcpSocket('no..such.host', 1, nil)", "cannot resolve the host");
  RunLua(R"(
    net.HandleBuffer = note("tcp ")
    net:ConnectTcpSocket(host, game_port, note("up"), function(state)
      assert(state == Vek.TZ.ConnectState.ServerClose)
      note("down ")(state)
      net:ReconnectTcpSocket()
    end)
  )");
  EXPECT_EQ(AwaitNotes(1), "up");
  RunLua("net:SendTcpMessage('bye')");
  // The 4 is ServerClose as the script sees it, and the second "up" comes from the stored callback
  // of the first connect.
  EXPECT_EQ(AwaitNotes(3), "tcp bye|down 4|up");
}

TEST_F(NetScriptTest, Pings) {
  RunLua("Vek.TZ.NetPing.Connect(host, function(time) note(math.type(time))() end)");
  EXPECT_EQ(AwaitNotes(1), "integer");
}

}  // namespace
}  // namespace tz
