// The patterns of rich-text markup on another player's text: the shorthands expand, and the tags
// found are those that a plain search from every "<" finds, each a whole match of its pattern.

#include <re2/re2.h>

#include <cstdlib>

#include "base/text.h"
#include "support/fuzz_app.h"
#include "ui/text/html_util.h"

namespace {

using tz::HtmlTag;
using tz::HtmlType;
using tz::HtmlUtil;

const RE2& PatternOf(HtmlType type) {
  static const auto make = [](std::string_view pattern) {
    RE2::Options options(RE2::Latin1);
    options.set_dot_nl(true);
    return std::make_unique<RE2>(std::string(pattern), options);
  };
  static const std::unique_ptr<RE2> patterns[] = {make(HtmlUtil::IMG), make(HtmlUtil::A),
                                                  make(HtmlUtil::EMO)};
  return *patterns[static_cast<size_t>(type)];
}

// Tries every type at every "<", and goes on after each tag; slow, but plainly right. Leaves out
// a tag whose size or scale is too large to represent.
std::vector<std::string_view> PlainSearch(std::string_view markup) {
  constexpr std::string_view kOpenings[] = {"<img src=", "<a href=", "<emo name="};
  std::vector<std::string_view> found;
  for (size_t at = markup.find('<'); at != markup.npos; at = markup.find('<', at + 1)) {
    for (size_t type = 0; type < 3; ++type) {
      if (!markup.substr(at).starts_with(kOpenings[type])) continue;
      re2::StringPiece groups[4];
      const RE2& pattern = PatternOf(static_cast<HtmlType>(type));
      if (!pattern.Match(markup, at, markup.size(), RE2::ANCHOR_START, groups, 4)) continue;
      const bool representable = static_cast<HtmlType>(type) == HtmlType::Link ||
                                 (base::Parse<float>(groups[2]) && base::Parse<int>(groups[3]));
      if (representable) found.emplace_back(groups[0].data(), groups[0].size());
      at += groups[0].size() - 1;
      break;
    }
  }
  return found;
}

void Check(std::string_view markup) {
  const std::vector<HtmlTag> tags = HtmlUtil::FindTags(markup);
  const std::vector<std::string_view> found = PlainSearch(markup);
  if (found.size() != tags.size()) std::abort();
  for (size_t i = 0; i < tags.size(); ++i) {
    const std::string_view whole = tags[i].whole;
    if (found[i].data() != whole.data() || found[i].size() != whole.size()) std::abort();
    if (!RE2::FullMatch(whole, PatternOf(tags[i].type))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Bytes(data, size));
  Check(text);
  Check(HtmlUtil::ReplaceColor(HtmlUtil::ReplaceSize(HtmlUtil::ReplaceEmo(text, 0.5f, 30))));
  return 0;
}
