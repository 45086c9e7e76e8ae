/*
 * Packs a content folder once, at construction, into a package inside a temporary folder, then
 * starts the client on that package as a child process and reads back its log files. A failed
 * packing throws, so a constructed object has a package to run.
 */
#include "support/pack/packed_game.h"

#include <set>

#include "base/error.h"
#include "base/files.h"
#include "support/base/paths.h"

namespace test {

PackedGame::PackedGame(const std::string& content) {
  const auto packed = Process({BinaryDir() / "tz-pack", content, "--package", package()}).Wait();
  if (packed.status != 0) base::Throw("{}", packed.err);
}

std::vector<std::string> PackedGame::Command(const std::vector<std::string>& options) const {
  std::vector<std::string> command = {BinaryDir() / "tz-client", "--package", package(), "--data",
                                      data()};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

Process::Result PackedGame::Run(std::vector<std::string> options) const {
  options.insert(options.end(), {"--headless", "--fast"});
  return Process(Command(options)).Wait();
}

std::string PackedGame::Log() const {
  std::set<std::filesystem::path> files;
  // Directory iteration has no fixed order; the set sorts the paths, so the files join by name. A
  // missing logs folder throws.
  for (const auto& file : std::filesystem::directory_iterator(data() / "logs")) files.insert(file);
  std::string log;
  for (const auto& file : files) log += base::ReadFile(file);
  return log;
}

}  // namespace test
