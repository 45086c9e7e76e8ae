/*
 * Runs a command with its output going to files in a private temporary folder, and watches it by
 * polling. HasEnded is the one place that reaps the child; WaitForOutput, Signal and Wait all go
 * through it, so the status is collected once and kept. Because output lives in files, it can be
 * read both during the run and after it.
 */
#include "support/base/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include "base/files.h"

namespace test {
namespace {

// Tests the condition before the clock, so it is checked at least once even when `seconds` is 0.
template <class Condition>
void PollUntil(double seconds, Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment) {
  // env adds the variables to the inherited ones and then replaces itself with the program, so id_
  // is the program's own. {"ls", "-l"} with {"A=1"} runs as "env A=1 ls -l". A program that is not
  // found shows as status 127, not as an exception here.
  std::vector<std::string> words = {"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> argv;
  // These pointers lead into `words`, which must not change until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const std::filesystem::path current = dir_ / "current";
  std::filesystem::create_directory(current);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, current.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, dir_.Write("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, dir_.Write("err", "").c_str(), O_WRONLY, 0);
  const int error = posix_spawnp(&id_, "env", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() { Wait(0); }

bool Process::HasEnded() {
  int status = 0;
  rusage usage{};
  // Once reaped, the id may be given to another process, so it is not waited for again. A child
  // that still runs makes wait4 answer 0.
  if (!status_ && wait4(id_, &status, WNOHANG, &usage) == id_) {
    // SIGKILL is 9, so a killed program gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    peak_kilobytes_ = usage.ru_maxrss;
  }
  return status_.has_value();
}

bool Process::WaitForOutput(std::string_view text, double seconds) {
  const auto appeared = [&] { return out().find(text) != std::string::npos; };
  PollUntil(seconds, [&] { return appeared() || HasEnded(); });
  // Looks once more, since the program may write the text and end between the two checks above.
  return appeared();
}

void Process::Signal(int signal) {
  if (!HasEnded()) kill(id_, signal);
}

Process::Result Process::Wait(double seconds) {
  PollUntil(seconds, [this] { return HasEnded(); });
  Signal(SIGKILL);
  // Reaps the killed process, so that its status is known; -1 is left for one that has not gone
  // within 60 seconds.
  PollUntil(60, [this] { return HasEnded(); });
  return {status_.value_or(-1), out(), err(), peak_kilobytes_};
}

std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name = base::ReadFile(thread.path() / "comm");
    if (name.ends_with('\n')) name.pop_back();
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace test
