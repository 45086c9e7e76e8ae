/*
 * Gets the stack trace out of an exception by its dynamic type, and keeps the formatting behind
 * the Throw template in one ordinary function.
 */
#include "base/error.h"

namespace base {

std::string_view StackTraceOf(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  // The view points into the exception and must not outlive it.
  return ours ? std::string_view(ours->stack_trace()) : std::string_view();
}

void ThrowFormatted(fmt::string_view format, fmt::format_args args) {
  throw Error(fmt::vformat(format, args));
}

}  // namespace base
