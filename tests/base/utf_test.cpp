/*
 * Checks UTF-8 and UTF-16 conversion, and lengths and cuts counted in 16-bit units.
 */
#include "base/utf.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Utf, CountsAndCutsInSixteenBitUnits) {
  const std::string text = "a中😀b";
  EXPECT_EQ(ToUtf16(text), u"a中😀b");
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  // The emoji takes two units: 1 + 1 + 2 + 1 = 5. A cut at 3 would split its pair, so the whole
  // character is dropped.
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_EQ(Utf16Prefix(text, 3), "a中");
  EXPECT_EQ(Utf16Prefix(text, 4), "a中😀");
  EXPECT_EQ(Utf16Prefix(text, 9), text);
}

TEST(Utf, ReplacesWhatIsMalformed) {
  EXPECT_EQ(ToUtf16("\xFFz\xE4\xB8"), u"\uFFFDz\uFFFD\uFFFD");
  // Five malformed bytes give five replacement marks, one for each byte.
  EXPECT_EQ(ToUtf16("\xC0\x80\xED\xA0\x80"), std::u16string(5, u'\uFFFD'));
  EXPECT_EQ(ToUtf8(std::u16string{0xDC00, u'x', 0xD800}), "\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace base
