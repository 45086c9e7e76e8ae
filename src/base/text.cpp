/*
 * Byte-wise helpers that leave their input alone. Trim and Split return views into the caller's
 * text, which must outlive them, while ToLower and ReplaceAll build new strings, the latter by
 * joining the pieces from Split.
 */
#include "base/text.h"

namespace base {

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  // Without this, substr would throw for a text that is all white space.
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  bool first = true;
  for (const std::string_view piece : Split(text, from)) {
    if (!first) result += to;
    result += piece;
    first = false;
  }
  return result;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // An empty separator matches everywhere and would never use up the text, so it gives the whole
  // text as one piece. ReplaceAll with an empty `from` therefore changes nothing.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace base
