#include "engine/device/stack_trace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/error.h"
#include "base/text.h"

namespace engine {
namespace {

constexpr int kMaxFrames = 128;  // a runaway recursion has far more

void IgnoreError(void*, const char*, int) {}

// libbacktrace offers no way to free its state, so there is one for the life of the process.
backtrace_state* DebugInfo() {
  static backtrace_state* const state =
      backtrace_create_state(nullptr, /*threaded=*/1, &IgnoreError, nullptr);
  return state;
}

const char* SymbolAt(uintptr_t address) {
  const char* symbol = nullptr;
  const auto found = [](void* out, uintptr_t, const char* name, uintptr_t, uintptr_t) {
    *static_cast<const char**>(out) = name;
  };
  backtrace_syminfo(DebugInfo(), address, found, &IgnoreError, &symbol);
  return symbol;
}

struct RawFrame {
  std::string_view function;  // mangled
  std::string_view file;
  int line;
};

// Calls `visit` for each frame, beginning with the caller of the function this is inlined into.
template <class Visit>
[[gnu::always_inline]] inline void WalkStack(Visit visit) {
  struct Walk {
    Visit& visit;
    int frames_left;
  } walk{visit, kMaxFrames};

  const auto on_frame = [](void* data, uintptr_t address, const char* file, int line,
                           const char* function) {
    if (address == UINTPTR_MAX) return 0;  // the end marker below the thread's first function
    if (!function) function = SymbolAt(address);
    Walk& walk = *static_cast<Walk*>(data);
    walk.visit(RawFrame{function ? function : "", file ? file : "", line});
    return --walk.frames_left > 0 ? 0 : 1;
  };
  if (DebugInfo()) backtrace_full(DebugInfo(), /*skip=*/1, on_frame, &IgnoreError, &walk);
}

std::string Demangle(std::string_view symbol) {
  const std::string mangled(symbol);
  if (!mangled.starts_with("_Z")) return mangled;
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : mangled;
}

// "void ns::List<int>::Add<float>(float) const" becomes "ns::List::Add".
std::string QualifiedName(std::string_view signature) {
  std::string name;
  int depth = 0;
  for (const char c : base::ReplaceAll(signature, "(anonymous namespace)::", "")) {
    if (c == '(' || c == '<' || c == '[') {
      ++depth;
    } else if (c == ')' || c == '>' || c == ']') {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      name += c;
    }
  }
  name = base::Trim(base::ReplaceAll(name, " const", ""));
  const size_t blank = name.rfind(' ');  // ends the result type, which templates carry
  return blank == name.npos ? name : name.substr(blank + 1);
}

StackFrame Describe(const RawFrame& raw) {
  StackFrame frame{.file = std::string(raw.file), .line = raw.line};
  const std::string name = QualifiedName(Demangle(raw.function));
  const size_t scope_end = name.rfind("::");
  if (scope_end != name.npos) frame.type = name.substr(0, scope_end);
  frame.method = scope_end == name.npos ? name : name.substr(scope_end + 2);
  return frame;
}

void Write(int file_descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(file_descriptor, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

[[gnu::noinline]] std::vector<StackFrame> CaptureStackTrace() {
  std::vector<StackFrame> frames;
  WalkStack([&](const RawFrame& raw) { frames.push_back(Describe(raw)); });
  if (frames.empty()) base::Throw("the stack cannot be unwound");
  return frames;
}

void PrepareStackTraces() {
  // Not the debug information itself: that takes tens of megabytes, which the library maps for
  // itself when a trace first needs them.
  if (DebugInfo())
    backtrace_simple(
        DebugInfo(), 0, [](void*, uintptr_t) { return 0; }, &IgnoreError, nullptr);
}

[[gnu::noinline]] void WriteStackTrace(int file_descriptor) {
  WalkStack([file_descriptor](const RawFrame& frame) {
    char digits[16];
    const std::string_view line(digits, std::to_chars(digits, std::end(digits), frame.line).ptr);
    const std::string_view function = frame.function.empty() ? "???" : frame.function;
    const std::string_view pieces[] = {"  ", function, " (", frame.file, ":", line, ")\n"};
    for (const std::string_view piece : pieces) Write(file_descriptor, piece);
  });
}

}  // namespace engine
