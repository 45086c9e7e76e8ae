#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

// An exception that may carry the stack it was raised on, as script errors do.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::string stack_trace = {})
      : runtime_error(message), stack_trace_(std::move(stack_trace)) {}

  const std::string& stack_trace() const { return stack_trace_; }

 private:
  std::string stack_trace_;
};

// Empty for an exception that carries none.
std::string_view StackTraceOf(const std::exception& error);

[[noreturn]] void ThrowFormatted(fmt::string_view format, fmt::format_args args);

// Throws an Error with the formatted message.
template <class... Args>
[[noreturn]] void Throw(fmt::format_string<Args...> format, Args&&... args) {
  ThrowFormatted(format, fmt::make_format_args(args...));
}

}  // namespace base
