#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8; lengths and indices that scripts or data see count UTF-16 units. None of these
// fails: a byte that begins no valid sequence, or a lone surrogate, reads as one U+FFFD.
namespace base {

// Takes one character off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
char32_t TakeCodePoint(std::u16string_view& text);

std::u16string ToUtf16(std::string_view text);
void AppendUtf16(std::string_view text, std::u16string& out);
std::string ToUtf8(std::u16string_view text);

size_t Utf16Length(std::string_view text);

// The longest start of `text` with at most `units` units. Never half a surrogate pair.
std::string_view Utf16Prefix(std::string_view text, size_t units);

constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace base
