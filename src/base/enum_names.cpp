/*
 * Finds enumerators by name or by number with a linear scan of one list, so of two that share a
 * value the first written answers, and cuts that list's names out of the macro's text.
 */
#include "base/enum_names.h"

#include <algorithm>

#include "base/text.h"

namespace base {

std::optional<int64_t> EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? std::nullopt : std::optional(found->value);
}

std::string_view EnumNames::NameOf(int64_t value) const {
  const auto found = std::ranges::find(entries_, value, &Entry::value);
  return found == entries_.end() ? std::string_view() : found->name;
}

std::string_view EnumNames::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  // The comma goes too; min covers the last name, which has none. "Left, Right" leaves " Right",
  // then nothing.
  names.remove_prefix(std::min(names.size(), name.size() + 1));
  return Trim(name);
}

}  // namespace base
