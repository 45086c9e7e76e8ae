/*
 * Splits a text into styled units, one for each UTF-16 unit, with tags kept as units that draw
 * nothing. FindPairedTags reads every candidate tag and keeps those that have a partner; whatever
 * else looks like a tag stays in the text as characters. ReadMarkup then walks the kept tags in
 * order, adding the characters between them in the current style and changing that style at each
 * tag.
 */
#include "engine/ui/text/text_markup.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/utf.h"

namespace engine {
namespace {

using Kind = StyledUnit::Kind;

enum TagName { kBold, kItalic, kSize, kColor, kTagNameCount };
// In the order of TagName, since a tag's name is found by its index here.
constexpr std::string_view kTagNames[] = {"b", "i", "size", "color"};
// Counts both brackets. It also bounds the search for '>', so a text full of '<' isn't scanned to
// its end for each.
constexpr size_t kLongestTag = 32;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"},  {"cyan", "#0ff"},
    {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#f00"},
    {"silver", "#c0c0c0"}, {"white", "#fff"},     {"yellow", "#ff0"}};

// All ASCII, so its length counts bytes and units alike.
struct Tag {
  size_t offset = 0, length = 0;
  TagName name = kBold;
  bool closes = false;
  bool paired = false;
  TextStyle style;  // only what the name stands for counts
};

std::optional<Color> ReadColor(std::string_view value) {
  const auto* const named = std::ranges::find(kColorNames, value, [](auto& c) { return c.first; });
  return Color::FromHex(named == std::end(kColorNames) ? value : named->second);
}

bool ReadValue(std::string_view value, Tag& tag) {
  // The length test keeps a single quote mark from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  if (tag.name == kSize) {
    const std::optional<int> size = base::Parse<int>(value);
    if (size) tag.style.size = std::clamp(*size, 1, TextStyle::kMaxSize);
    return size.has_value();
  }
  const std::optional<Color> color = ReadColor(value);
  if (color) tag.style.color = Color32::From(*color);
  return color.has_value();
}

std::optional<Tag> ReadTag(std::string_view text, size_t offset) {
  // Counted from the '<': for "<size=20>" the end is 8, the body has 7 bytes and the tag 9.
  const size_t end = text.substr(offset, kLongestTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(offset + 1, end - 1);
  Tag tag{.offset = offset, .length = end + 1, .closes = body.starts_with('/')};
  if (tag.closes) body.remove_prefix(1);

  const size_t equals = body.find('=');
  const auto* const name = std::ranges::find(kTagNames, body.substr(0, equals));
  if (name == std::end(kTagNames)) return std::nullopt;
  tag.name = static_cast<TagName>(name - kTagNames);
  // Set for whatever tag this is; Apply copies just the property its name stands for.
  tag.style.bold = tag.style.italic = true;

  const bool takes_value = !tag.closes && (tag.name == kSize || tag.name == kColor);
  // A value must be there exactly when one is due: "<size>", "<b=1>" and "</color=red>" all stay
  // text.
  if (takes_value != (equals != std::string_view::npos)) return std::nullopt;
  if (takes_value && !ReadValue(body.substr(equals + 1), tag)) return std::nullopt;
  return tag;
}

void Apply(TagName name, const TextStyle& from, TextStyle& to) {
  if (name == kBold) to.bold = from.bold;
  if (name == kItalic) to.italic = from.italic;
  if (name == kSize) to.size = from.size;
  if (name == kColor) to.color = from.color;
}

std::vector<Tag> FindPairedTags(std::string_view text) {
  std::vector<Tag> tags;
  std::array<std::vector<size_t>, kTagNameCount> unclosed;
  // Goes on one byte after this '<' and not after the tag, so "<<b>" still yields its tag.
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::optional<Tag> tag = ReadTag(text, at);
    if (!tag) continue;
    // Each name has its own stack, so tags may cross: in "<b>x<i>y</b>z</i>" both pairs match.
    std::vector<size_t>& open = unclosed[tag->name];
    if (!tag->closes) {
      open.push_back(tags.size());
    } else if (!open.empty()) {
      tags[open.back()].paired = tag->paired = true;
      open.pop_back();
    }
    tags.push_back(*tag);
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
  return tags;
}

void AddCharacters(std::string_view text, const TextStyle& style, std::vector<StyledUnit>& units) {
  while (!text.empty()) {
    const char32_t character = base::TakeCodePoint(text);
    units.push_back({character, Kind::kCharacter, style});
    // A character beyond 0xFFFF takes two UTF-16 units, and the trailer keeps the indices in step
    // with them.
    if (character > 0xFFFF) units.push_back({0, Kind::kTrailer, style});
  }
}

}  // namespace

void ReadMarkup(std::string_view text, const TextStyle& style, bool rich,
                std::vector<StyledUnit>& units) {
  units.clear();
  TextStyle current = style;
  std::array<std::vector<TextStyle>, kTagNameCount> outer;
  size_t done = 0;
  for (const Tag& tag : rich ? FindPairedTags(text) : std::vector<Tag>()) {
    AddCharacters(text.substr(done, tag.offset - done), current, units);
    if (tag.closes) {
      // There is a style to restore, as each closing tag kept has an opening one before it. Only
      // the named property goes back, so crossed tags don't undo one another. From size 14,
      // "<size=20>a<size=30>b</size>c</size>" gives a 20, b 30 and c 20, then returns to 14.
      Apply(tag.name, outer[tag.name].back(), current);
      outer[tag.name].pop_back();
    } else {
      outer[tag.name].push_back(current);
      Apply(tag.name, tag.style, current);
    }
    // One unit for each byte of the tag, so "<b>" adds three and later indices still match the
    // source text.
    units.insert(units.end(), tag.length,
                 {0, tag.closes ? Kind::kTrailer : Kind::kOpeningTag, current});
    done = tag.offset + tag.length;
  }
  AddCharacters(text.substr(done), current, units);
}

}  // namespace engine
