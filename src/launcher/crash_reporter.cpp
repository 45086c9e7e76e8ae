/*
 * Writes a report when a fatal signal or an uncaught exception ends the process. Install prepares
 * the path, heading and signal stack in advance; a crash then passes through OnSignal or
 * OnTerminate to Report, and the handlers that were there before have the last word.
 */
#include "launcher/crash_reporter.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <vector>

#include "base/process_state.h"
#include "engine/application.h"
#include "engine/device/stack_trace.h"

namespace tz {
namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void Write(int file, std::string_view text) {
  // The result is ignored on purpose of the caller's situation: in a dying process a failed write
  // leaves nothing else to try.
  [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

// Everything that a report needs is made beforehand: a signal handler may not allocate.
class Handlers {
 public:
  // Meant to run once per object: a second call would save this object's own handlers as the old
  // ones, and restoring them would lead back here.
  void Install(const CrashReporter::Settings& settings) {
    const engine::AppInfo& info = engine::Application::info();
    path_ = engine::Application::persistent_data_path() + "/crash.txt";
    heading_ = fmt::format("{} {} (report level {}, quit after report {})\n", info.identifier,
                           info.version, static_cast<int>(settings.report_level),
                           settings.quit_after_report);
    debug_output_ = settings.debug_output;
    engine::PrepareStackTraces();

    // On a stack of its own, so that an overflow of the usual one is reported too.
    const stack_t stack{.ss_sp = stack_.data(), .ss_size = stack_.size()};
    sigaltstack(&stack, &old_stack_);
    struct sigaction action = {};
    action.sa_sigaction = &OnSignal;
    // SA_SIGINFO supplies the siginfo_t that OnSignal reads, and SA_ONSTACK makes the handler run
    // on the stack set above.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
      sigaction(kFatalSignals[i], &action, &old_actions_[i]);
    old_terminate_ = std::set_terminate(&OnTerminate);
  }

  ~Handlers() {
    RestoreSignals();
    // The kernel has to let go of stack_ before it is freed, and members are destroyed after this
    // body.
    sigaltstack(&old_stack_, nullptr);
    std::set_terminate(old_terminate_);
  }

 private:
  // Looks the object up without creating it, since creation would allocate inside a signal
  // handler.
  static Handlers& Installed() { return *base::ProcessState<Handlers>::IfCreated(); }

  // The process then dies of the signal as it would have.
  static void OnSignal(int signal, siginfo_t* info, void*) {
    Installed().Report("fatal signal: ", sigdescr_np(signal));
    // Report has put the old actions back, so the repeated signal goes to them. A signal is
    // blocked while its handler runs, so the one raised here arrives once this function returns.
    if (info->si_code <= 0) raise(signal);  // one that was sent; a fault comes again by itself
  }

  static void OnTerminate() {
    try {
      // Rethrowing is the way to get at the exception's text. With no current exception, nothing
      // is reported here.
      if (std::current_exception()) throw;
    } catch (const std::exception& error) {
      // Report also restores the signal actions, so an abort in the old terminate handler does not
      // overwrite this report with a second one.
      Installed().Report("uncaught exception: ", error.what());
    }
    Installed().old_terminate_();
  }

  void RestoreSignals() const {
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
      sigaction(kFatalSignals[i], &old_actions_[i], nullptr);
  }

  void Report(std::string_view kind, std::string_view reason) const {
    RestoreSignals();  // a process is reported once
    // O_TRUNC leaves the latest report alone in the file. A failed open gives -1, which the loop
    // skips, so standard error can still get its copy.
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (const int to : {file, debug_output_ ? STDERR_FILENO : -1}) {
      if (to < 0) continue;
      for (const std::string_view text : {std::string_view(heading_), kind, reason, {"\n"}})
        Write(to, text);
      engine::WriteStackTrace(to);
    }
  }

  std::string path_;
  std::string heading_;
  bool debug_output_ = false;
  // 256 << 10 is 262144 bytes. It must not be resized once installed, as the kernel holds its
  // address.
  std::vector<char> stack_ = std::vector<char>(256 << 10);
  stack_t old_stack_ = {};
  std::array<struct sigaction, kFatalSignals.size()> old_actions_ = {};
  std::terminate_handler old_terminate_ = nullptr;
};

}  // namespace

void CrashReporter::Configure(const Settings& settings) {
  // Destroying the former object first puts the earlier handlers back, so Install does not save
  // its predecessor's. With handle_exceptions false, reporting is thereby switched off.
  base::ProcessState<Handlers>::Reset();
  if (settings.handle_exceptions) base::ProcessState<Handlers>::Get().Install(settings);
}

}  // namespace tz
