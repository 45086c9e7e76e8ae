#pragma once

#include <memory>
#include <string_view>

namespace tz {

[[noreturn]] void ThrowTypeMismatch(std::string_view what, int number);

// Null stays null; an object of another class is an error, which names it as "<what> <number>".
template <class To, class From>
std::shared_ptr<To> CheckedCast(std::shared_ptr<From> from, std::string_view what, int number) {
  if (!from) return nullptr;
  std::shared_ptr<To> to = std::dynamic_pointer_cast<To>(std::move(from));
  if (!to) ThrowTypeMismatch(what, number);
  return to;
}

}  // namespace tz
