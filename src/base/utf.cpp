/*
 * Converts between UTF-8 and UTF-16 and measures UTF-8 in UTF-16 units. Everything is built on the
 * two TakeCodePoint overloads, which shorten the view they are given by at least one unit, so the
 * loops end on any input. As they also replace bad input, the unchecked library calls only meet
 * valid characters.
 */
#include "base/utf.h"

#include <utf8.h>

#include <iterator>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;

size_t UnitsOf(char32_t character) { return character < kFirstPaired ? 1 : 2; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const std::string_view head = text.substr(0, 4);
  const bool ascii = static_cast<unsigned char>(head.front()) < 0x80;
  // Four bytes hold the longest sequence. An error further on, such as a next character cut off by
  // the limit, does not matter; only one at the very front does.
  if (!ascii && utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
    text.remove_prefix(1);
    return kReplacement;
  }
  auto next = head.begin();
  const char32_t character = utf8::unchecked::next(next);
  text.remove_prefix(static_cast<size_t>(next - head.begin()));
  return character;
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (IsLowSurrogate(first)) return kReplacement;
  // Low surrogates have returned already, so anything above 0xDC00 here lies beyond the
  // surrogates.
  if (first < kFirstHighSurrogate || first > kFirstLowSurrogate) return first;
  // The unit after a lone high surrogate stays in the text and is read on its own next.
  if (text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
  const char16_t second = text.front();
  text.remove_prefix(1);
  // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return kFirstPaired + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

void AppendUtf16(std::string_view text, std::u16string& out) {
  while (!text.empty()) {
    const char32_t character = TakeCodePoint(text);
    if (character < kFirstPaired) {
      out += static_cast<char16_t>(character);
    } else {
      out += static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstPaired) >> 10));
      // 0x10000 has no low ten bits, so it need not be subtracted here.
      out += static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF));
    }
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string converted;
  AppendUtf16(text, converted);
  return converted;
}

std::string ToUtf8(std::u16string_view text) {
  std::string converted;
  while (!text.empty()) utf8::unchecked::append(TakeCodePoint(text), std::back_inserter(converted));
  return converted;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  while (!text.empty()) units += UnitsOf(TakeCodePoint(text));
  return units;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
  for (std::string_view rest = text; !rest.empty();) {
    const size_t bytes_before = text.size() - rest.size();
    const size_t taken = UnitsOf(TakeCodePoint(rest));
    // With 2 units, "a" followed by U+1F600 gives "a": one unit is left and the pair needs two.
    if (taken > units) return text.substr(0, bytes_before);
    units -= taken;
  }
  return text;
}

}  // namespace base
