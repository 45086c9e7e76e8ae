/*
 * Lets two clients play the same battle over a lossy link and requires that they end at identical
 * positions. The test itself plays the match maker: it collects each client's inputs in a list of
 * its own and broadcasts a frame as soon as both lists hold an input for it. The script advances
 * the battle only when a frame arrives and answers with its next input, so the two sides drive
 * each other until the last frame, after which each client prints its positions for comparison.
 */
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <thread>

#include "base/error.h"
#include "support/base/paths.h"
#include "support/battle/map_template.h"
#include "support/net/battle_server.h"
#include "support/pack/content.h"
#include "support/pack/packed_game.h"

namespace test {
namespace {

// The script gets this number as FRAMES and prints "done" when it reaches that frame, so the
// sending loop must go exactly as far.
constexpr int kFrames = 1000;
// The answer to frame 1 is appended behind 40 prepared inputs and so counts in frame 41. A smaller
// delay makes the server wait for answers more often.
constexpr int kInputDelay = 40;  // frames between an input and the frame it counts in

// A frame is "<number> <input of player 0> <input of player 1>"; each is answered with an input
// that the other player cannot guess. The two run at different frame rates.
constexpr char kGame[] = R"lua(
  local Battle, Sprites = Vek.TZ.BattleSceneAdapt, Vek.TZ.SpriteControlAdapt
  local net = Vek.TZ.GameNetWork.Instance
  local players, bots, visited, places = {}, {}, {}, 0
  local input = 0

  local function spawn(x, y) return (Sprites.CreateSprite(0, x, y, 1000, 0, 0, 300, 1000, 0, 0, 0)) end
  local function position(id) return Sprites.GetSpritePosition(id, 0, 0) end
  local function move(id, x, y) Sprites.MoveSprite(id, x, y, x, y, false, 0, 0, 0) end

  local function chase(bot, player)
    local x, y = position(bot)
    local targetX, targetY = position(player)
    local path = Vek.TZ.TerrianControlAdapt.GetPath(x, y, targetX, targetY, false)
    if not path or path.Count < 2 then return end
    move(bot, path[1].x * 1000 + 500 - x, path[1].y * 1000 + 500 - y)
  end

  local function step(frame, inputs)
    for i, player in ipairs(players) do
      move(player, (inputs[i] % 5 - 2) * 1300, (inputs[i] // 5 - 2) * 1300)
      chase(bots[i], player)
      local place = table.concat({position(player)}, " ")
      if not visited[place] then visited[place], places = true, places + 1 end
    end
    Battle.UpdateAll(frame)
  end

  function net.HandleUdpBuffer(body)
    local frame, first, second = body:match("(%d+) (%d+) (%d+)")
    frame = tonumber(frame)
    step(frame, {tonumber(first), tonumber(second)})
    if frame % 10 == 1 then input = math.random(0, 24) end
    net:SendUdpMessage(tostring(input))
    if frame < FRAMES then return end
    for _, id in ipairs{players[1], players[2], bots[1], bots[2]} do print("at", position(id)) end
    print(places > 300 and "travelled" or "stuck", places)
    print("done")
  end

  GameMain = {}
  function GameMain.Start()
    Engine.Application.targetFrameRate = tonumber(os.getenv("RATE"))
    math.randomseed(Engine.Application.targetFrameRate)
    Battle.StartGame(66, false)
    Battle.InitMapData(1, 3)
    players = {spawn(1500, 1500), spawn(6500, 4500)}
    bots = {spawn(6500, 1500), spawn(1500, 4500)}
    net:ConnectUdpSocket("127.0.0.1", tonumber(os.getenv("PORT")), function() end, error, error)
  end
)lua";

TEST(LockstepTest, TwoClientsOverALossyLinkReachTheSamePositions) {
  // An input from 0 to 24 packs two directions of -2 to 2: 17 gives 17 % 5 - 2 = 0 across and 17
  // // 5 - 2 = 1 up or down, a move of (0, 1300).
  const PackedGame game(Content()
                            .ReadOnly("syscfg.json", R"({"AppUpdate": false})")
                            .Asset(MapFile(1), MapTemplate({"00000000", "0000B000", "00B00>10",
                                                            "000x0000", "00000B00", "00000000"}))
                            .Script("Common/Main.lua", fmt::format("FRAMES = {}", kFrames))
                            .Script("GameMain.lua", kGame)
                            .path());
  BattleServer server;
  server.set_loss(0.2);

  const TempDir devices;
  // The rate names the data folder, sets the frame rate and seeds the script's random inputs. Two
  // equal rates would share a folder and send the same inputs.
  const auto start = [&](const char* rate) {
    return Process({BinaryDir() / "tz-client", "--package", game.package(), "--data",
                    devices / rate, "--headless"},
                   {fmt::format("PORT={}", server.port()), fmt::format("RATE={}", rate)});
  };
  std::array<Process, 2> clients = {start("45"), start("144")};

  std::array<std::vector<std::string>, 2> inputs;
  // Input 12 means standing still, as 12 % 5 - 2 and 12 // 5 - 2 are both 0. Without these entries
  // no first frame could be sent, and the clients answer only frames.
  inputs.fill(std::vector<std::string>(kInputDelay, "12"));
  const auto is_done = [](const Process& client) { return client.out().ends_with("done\n"); };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  for (size_t sent = 0; !is_done(clients[0]) || !is_done(clients[1]);) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << sent << " frames were sent\n"
                                                          << clients[0].err();
    // Only its place in the list ties an input to a frame, so messages must be appended in the
    // order the client sent them.
    for (const auto& message : server.Poll()) inputs.at(message.client).push_back(message.body);
    // Holding back until both clients are connected keeps either from missing the first frames.
    // The outer loop goes on polling after the last frame until both have printed "done".
    for (; server.client_count() == 2 && sent < kFrames && sent < inputs[0].size() &&
           sent < inputs[1].size();
         ++sent) {
      server.Broadcast(fmt::format("{} {} {}", sent + 1, inputs[0][sent], inputs[1][sent]));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }

  // Equal output would prove little if nobody moved; "travelled" needs more than 300 different
  // player positions.
  EXPECT_THAT(clients[0].out(), testing::HasSubstr("travelled"));
  EXPECT_EQ(clients[0].out(), clients[1].out());
  for (const Process& client : clients)
    EXPECT_THAT(client.err(), testing::Not(testing::HasSubstr("[error]")));
}

}  // namespace
}  // namespace test
