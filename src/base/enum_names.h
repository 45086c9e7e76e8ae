#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace base {

// The enumerators of an enumeration, for templates (which may spell them out) and for scripts.
class EnumNames {
 public:
  struct Entry {
    std::string_view name;
    int64_t value;
  };

  // `names` is the comma-separated list that `values` was written as.
  template <class E>
  EnumNames(std::string_view type_name, std::string_view names, std::initializer_list<E> values)
      : type_name_(type_name) {
    for (const E value : values) entries_.push_back({TakeName(names), static_cast<int64_t>(value)});
  }

  std::string_view type_name() const { return type_name_; }
  const std::vector<Entry>& entries() const { return entries_; }
  std::optional<int64_t> ValueOf(std::string_view name) const;
  std::string_view NameOf(int64_t value) const;  // empty for no enumerator

 private:
  static std::string_view TakeName(std::string_view& names);

  std::string_view type_name_;
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = requires(E value) {
  NamesOf(value);
};

template <NamedEnum E>
std::string_view NameOf(E value) {
  return NamesOf(value).NameOf(static_cast<int64_t>(value));
}

}  // namespace base

// Follows an enumeration, in its namespace:  ENUM_NAMES(Side, Left, Right);
#define ENUM_NAMES(Enum, ...)                                                 \
  [[maybe_unused]] inline const ::base::EnumNames& NamesOf(Enum) {            \
    using enum Enum;                                                          \
    static const ::base::EnumNames names(#Enum, #__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                             \
  }                                                                           \
  static_assert(true)
