#pragma once

#include <string>
#include <vector>

namespace engine {

// What is not known of a frame is empty, or line 0.
struct StackFrame {
  std::string type;  // the class or namespace
  std::string method;
  std::string file;
  int line = 0;
};

// The calling thread's frames, innermost first, beginning with the caller. Throws when the stack
// cannot be read.
std::vector<StackFrame> CaptureStackTrace();

// Sets up the unwinder, which is not safe in a signal handler.
void PrepareStackTraces();

// Writes the calling thread's frames, one a line and with mangled names. Stays off the heap,
// so after PrepareStackTraces it serves in the handler of a fatal signal.
void WriteStackTrace(int file_descriptor);

}  // namespace engine
