#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tz {

[[noreturn]] void ThrowTypeMismatch(std::string_view what, int number);

// Null stays null; an object of another class is an error, which names it as "<what> <number>".
template <class To, class From>
std::shared_ptr<To> CheckedCast(std::shared_ptr<From> from, std::string_view what, int number) {
  if (!from) return nullptr;
  // A final class is the object's own class or none of its bases, so comparing the types answers
  // what the general cast answers by searching the hierarchy.
  if constexpr (std::is_final_v<To>) {
    if (typeid(*from) != typeid(To)) ThrowTypeMismatch(what, number);
    return std::static_pointer_cast<To>(std::move(from));
  } else {
    std::shared_ptr<To> to = std::dynamic_pointer_cast<To>(std::move(from));
    if (!to) ThrowTypeMismatch(what, number);
    return to;
  }
}

}  // namespace tz
