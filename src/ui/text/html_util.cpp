/*
 * Finds image, link and emoji tags in markup, and builds or expands such markup. TagReader goes
 * from one opening bracket to the next, picks the type by its literal opening and has MatchTag run
 * that type's pattern anchored there; FindTags collects what a reader yields. The Replace methods
 * call the builders with group references such as \1 in place of real text, and RE2 takes the
 * result as its rewrite.
 */
#include "ui/text/html_util.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <algorithm>
#include <array>

#include "base/text.h"

namespace tz {
namespace {

using Text = HtmlUtil::Text;

struct Pattern : RE2 {
  Pattern(Text pattern, bool spans_lines) : RE2(std::string(pattern), OptionsFor(spans_lines)) {}

  static Options OptionsFor(bool spans_lines) {
    // Latin1 makes each byte one character, so bytes that are not valid UTF-8 still match.
    Options options(Latin1);
    options.set_dot_nl(spans_lines);
    return options;
  }
};

// By HtmlType.
constexpr std::array<Text, 3> kOpenings = {"<img src=", "<a href=", "<emo name="};

// The tag of that type at the very start of `text`. It has no `whole` when there is none, and a
// negative size when its numbers are too large.
HtmlTag MatchTag(HtmlType type, Text text) {
  static const Pattern kPatterns[] = {
      {HtmlUtil::IMG, true}, {HtmlUtil::A, true}, {HtmlUtil::EMO, true}};
  const Pattern& pattern = kPatterns[static_cast<size_t>(type)];
  // The whole match and up to four groups. RE2 leaves those a pattern lacks empty, so an emoji,
  // with three groups, gets an empty `detail` from group 4.
  std::array<re2::StringPiece, 5> groups;
  const auto group = [&](size_t index) { return Text(groups[index].data(), groups[index].size()); };

  HtmlTag tag{type};
  if (!pattern.Match(text, 0, text.size(), RE2::ANCHOR_START, groups.data(), groups.size())) {
    return tag;
  }
  tag.whole = group(0);
  tag.subject = group(1);
  tag.detail = group(type == HtmlType::Link ? 2 : 4);
  if (type == HtmlType::Link) return tag;

  const std::optional<float> scale = base::Parse<float>(group(2));
  const std::optional<int> size = base::Parse<int>(group(3));
  tag.scale = scale.value_or(1);
  // The pattern takes no minus sign, so -1 cannot be mistaken for a size that was written.
  tag.size = scale && size ? *size : -1;
  return tag;
}

// The shortest form that has no exponent.
std::string Decimal(float number) {
  // The tag patterns know no exponent: 0.00001 must not become 1e-05. The longest finite floats
  // need about fifty characters, so 64 are enough.
  std::array<char, 64> digits;
  return {digits.data(),
          std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

std::string ReplaceEvery(std::string text, const Pattern& pattern, const std::string& rewrite) {
  RE2::GlobalReplace(&text, pattern, rewrite);
  return text;
}

}  // namespace

// Searching for the three patterns together would read to the end of the text for every tag that
// follows an unfinished one. But a tag that finds no end proves that no later one of its type does.
std::optional<HtmlTag> HtmlUtil::TagReader::Next() {
  for (; at_ != Text::npos; at_ = markup_.find('<', at_ + 1)) {
    const Text rest = markup_.substr(at_);
    const auto opens = [rest](Text opening) { return rest.starts_with(opening); };
    const auto type = static_cast<size_t>(std::ranges::find_if(kOpenings, opens) - &kOpenings[0]);
    // A link with an empty target is passed over before matching. Its failure would mark links as
    // exhausted, although a later link may well be complete.
    if (type == kOpenings.size() || exhausted_[type] || rest.starts_with("<a href=>")) continue;

    const HtmlTag tag = MatchTag(static_cast<HtmlType>(type), rest);
    exhausted_[type] = tag.whole.empty();
    if (exhausted_[type]) continue;
    // Stops on the tag's last byte, so the search goes on right behind it and tags within a link's
    // content are not reported. A tag of 10 bytes at 5 leaves 14, and the next search starts at
    // 15.
    at_ += tag.whole.size() - 1;
    if (tag.size >= 0) {
      at_ = markup_.find('<', at_ + 1);
      return tag;
    }
  }
  return std::nullopt;
}

std::vector<HtmlTag> HtmlUtil::FindTags(Text markup) {
  std::vector<HtmlTag> tags;
  TagReader reader(markup);
  while (const std::optional<HtmlTag> tag = reader.Next()) tags.push_back(*tag);
  return tags;
}

std::string HtmlUtil::Color(Text str, Text color) {
  return fmt::format("<color=#{}ff>{}</color>", color, str);
}

std::string HtmlUtil::Size(Text str, Text size) {
  return fmt::format("<size={}>{}</size>", size, str);
}

std::string HtmlUtil::Bold(Text str) { return fmt::format("<b>{}</b>", str); }
std::string HtmlUtil::Italic(Text str) { return fmt::format("<i>{}</i>", str); }

std::string HtmlUtil::Img(Text path, float scale, int size, Text click) {
  return fmt::format("<img src={} scale={} size={} click={} />", path, Decimal(scale), size, click);
}

std::string HtmlUtil::Link(Text str, Text link_str, Text color, bool with_bracket) {
  // The brackets go inside the colour and the link, so they are coloured and belong to the link's
  // content.
  const std::string text = with_bracket ? fmt::format("[{}]", str) : std::string(str);
  return fmt::format("<a href={}>{}</a>", link_str, Color(text, color));
}

std::string HtmlUtil::Emo(Text name, float scale, int size) {
  return fmt::format("<emo name={} scale={} size={} />", name, Decimal(scale), size);
}

// The group includes the ampersand and the semicolon, so the emoji's name for "&12;" is "&12;",
// not "12".
std::string HtmlUtil::ReplaceEmo(std::string str, float scale, int size) {
  static const Pattern kPattern(EMO_INSTANCE, false);
  return ReplaceEvery(std::move(str), kPattern, Emo("\\1", scale, size));
}

// Group 1 is the size and group 2 the text, hence the swapped order. The text ends at the first
// closing "[size]".
std::string HtmlUtil::ReplaceSize(std::string str) {
  static const Pattern kPattern(SIZE_BRACKET, false);
  return ReplaceEvery(std::move(str), kPattern, Size("\\2", "\\1"));
}

std::string HtmlUtil::ReplaceColor(std::string str) {
  static const Pattern kPattern(COLOR_BRACKET, false);
  return ReplaceEvery(std::move(str), kPattern, Color("\\2", "\\1"));
}

}  // namespace tz
