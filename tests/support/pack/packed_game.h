#pragma once

#include <string>
#include <vector>

#include "support/base/process.h"

namespace test {

// A content folder, packed by the real tz-pack for the real tz-client:
//
//   const PackedGame game(Content().Script("GameMain.lua", ...).path());
//   EXPECT_EQ(game.Run({"--frames", "100"}).status, 0);
class PackedGame {
 public:
  explicit PackedGame(const std::string& content);  // throws with the packer's message

  std::filesystem::path package() const { return dir_ / "package"; }
  std::filesystem::path data() const { return dir_ / "data"; }

  // tz-client with the package, the data folder and `options`; to be given to a Process.
  std::vector<std::string> Command(const std::vector<std::string>& options) const;

  // Headless and fast, to its end.
  Process::Result Run(std::vector<std::string> options = {}) const;

  std::string Log() const;  // every file of the game's log

 private:
  TempDir dir_;
};

}  // namespace test
