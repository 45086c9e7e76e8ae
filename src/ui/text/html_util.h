#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"

namespace tz {

enum class HtmlType { Image, Link, Emoji };
ENUM_NAMES(HtmlType, Image, Link, Emoji);

// One image, link or emoji tag. Its texts point into the markup.
struct HtmlTag {
  HtmlType type;
  std::string_view whole;
  std::string_view subject;  // the image's path, the link's target or the emoji's name
  std::string_view detail;   // the image's click text or the link's content
  float scale = 1;
  int size = 0;
};

// The markup of rich labels. It is matched byte by byte, so any text is safe. The builders escape
// nothing.
class HtmlUtil {
 public:
  using Text = std::string_view;

  static constexpr Text IMG = R"(<img src=(.+?) scale=(\d*\.?\d+?) size=(\d+) click=(.+?) />)";
  static constexpr Text A = R"(<a href=([^>]+)>(.*?)</a>)";
  static constexpr Text EMO = R"(<emo name=(.+?) scale=(\d*\.?\d+?) size=(\d+) />)";
  static constexpr Text EMO_INSTANCE = R"((&\d+;))";
  static constexpr Text SIZE_BRACKET = R"(\[size=(\d+)\](.*?)\[size\])";
  static constexpr Text COLOR_BRACKET = R"(\[color=([0-9a-fA-F]+)\](.*?)\[color\])";

  static constexpr Text BLANK = "\u3000";   // holds the place of an image or an emoji
  static constexpr Text EMPTY_CLICK = " ";  // of an image that cannot be clicked
  static constexpr int DEFAULT_FONT_SIZE = 24;

  // From left to right, in linear time. Tags do not nest. One whose size or scale is too large to
  // represent is left out.
  static std::vector<HtmlTag> FindTags(Text markup);

  // The same tags one at a time, for a reader that keeps no list of them.
  class TagReader {
   public:
    explicit TagReader(Text markup) : markup_(markup), at_(markup.find('<')) {}

    std::optional<HtmlTag> Next();  // none after the last

   private:
    Text markup_;
    size_t at_;
    std::array<bool, 3> exhausted_{};  // by HtmlType
  };

  static std::string Color(Text str, Text color);  // six hexadecimal digits
  static std::string Size(Text str, Text size);
  static std::string Size(Text str, int size) { return Size(str, std::to_string(size)); }
  static std::string Bold(Text str);
  static std::string Italic(Text str);
  static std::string Img(Text path, float scale, int size, Text click);
  static std::string Link(Text str, Text link_str, Text color, bool with_bracket);
  static std::string Emo(Text name, float scale, int size);

  // These expand "&12;", "[size=30]text[size]" and "[color=ff0000]text[color]", within one line.
  static std::string ReplaceEmo(std::string str, float scale, int size);
  static std::string ReplaceSize(std::string str);
  static std::string ReplaceColor(std::string str);
};

}  // namespace tz
