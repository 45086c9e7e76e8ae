/*
 * Checks how a text is broken into lines, styled by tags, aligned and turned into glyph quads,
 * including malformed tags and broken UTF-8. A test sets the text through Show(), which runs a
 * frame so that layout and mesh are current, and then reads one or both. Layout entries and line
 * starts are indexed by UTF-16 unit of the source, tags included, while the mesh has four vertices
 * for each glyph drawn, so the two counts differ.
 */
#include "engine/ui/text/text.h"

#include <gmock/gmock.h>

#include <random>

#include "base/utf.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "support/engine/canvas_test.h"

namespace engine {
namespace {

class Texts : public test::CanvasTest {
 protected:
  // A Chinese character is 20 wide, so five fill a line.
  Texts() { label.set_font_size(20); }

  // The reference is to the label's own layout, so one kept from an earlier call shows the new
  // text after the next.
  const TextLayout& Show(std::string text) {
    label.set_text(std::move(text));
    RunFrames();
    return label.layout();
  }

  size_t GlyphCount() const { return label.mesh().vertices().size() / 4; }

  Text& label = test::MakeWidget<Text>(canvas, "label", {0, 0, 100, 100});
};

TEST_F(Texts, BreakBetweenWordsAndChineseCharacters) {
  // A bar marks where a line must start. A comma may not begin a line and an opening bracket may
  // not end one, so each takes a neighbour along or moves down itself. A word moves whole unless
  // it is longer than a line. A plain space hangs on at the end, but the wide one wraps like a
  // character.
  for (const std::string_view expected : {
           "一二三四五|六七",
           "一二三四|五，六",
           "一二三四|《五》",
           "hello wide |world",
           "一二三|abcdefg",
           "WWWWW|WW",
           "a\n|\n|b",
           "<b>一二</b>三<i>四</i>|<color=red>五</color>",
           "一二三四<i>五</i>|<i>六</i>",
           "一二三四五|\u3000",
       }) {
    std::string source(expected);
    std::erase(source, '|');
    std::u16string broken = base::ToUtf16(source);
    const std::span<const TextLayout::Line> lines = Show(source).lines();
    // Goes from the last line back to the second, since each insertion would shift the later
    // starts. This needs UTF-16, the unit the starts are counted in.
    for (size_t i = lines.size(); --i > 0;) broken.insert(lines[i].start, u"|");
    EXPECT_EQ(base::ToUtf8(broken), expected);
  }
}

TEST_F(Texts, HaveAnEntryForEveryUnitAndTagsTakeNoRoom) {
  const TextLayout& layout = Show("中<size=40>\u3000</size>😀\xFF");
  // 1 + 9 for the opening tag + 1 + 7 for the closing tag + 2 for the emoji + 1 for the bad byte.
  ASSERT_EQ(layout.characters().size(), 21u);
  EXPECT_EQ(layout.characters()[1].width, 0);
  EXPECT_EQ(layout.characters()[10].width, 40);
  // The origin is the middle of the label, so the line begins at -50 and the first character takes
  // 20.
  EXPECT_EQ(layout.characters()[10].cursor, Vector2(-30, 50));
  EXPECT_EQ(layout.characters()[19].width, 0);
  EXPECT_NEAR(layout.lines()[0].height, 47, 0.5f);
}

TEST_F(Texts, TagsNestAndBadOnesStayText) {
  label.set_color(kWhite.WithAlpha(0.5f));
  Show("<color=#ff0000ff>a<color=blue>b</color>c</color>d");
  const auto color = [&](size_t glyph) { return label.mesh().vertices()[glyph * 4].color; };
  // Index 1 is the inner tag's letter and index 2 the one after it, back in the outer colour. The
  // label's half alpha still applies to both.
  EXPECT_EQ(color(1), (Color32{0, 0, 255, 128}));
  EXPECT_EQ(color(2), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(color(3), (Color32{255, 255, 255, 128}));

  // Otherwise lines beyond the height of 100 would be dropped and the glyph counts would fall
  // short.
  label.set_vertical_overflow(VerticalWrapMode::Overflow);
  for (const std::string plain : {"<b>x", "x</i>", "<u>x</u>", "<color=no>x</color>", "<b=1>x</b>",
                                  "<size=99999999999>x</size>"}) {
    Show(plain);
    EXPECT_EQ(GlyphCount(), plain.size()) << plain;
  }
  label.set_support_rich_text(false);
  Show("<b>x</b>");
  EXPECT_EQ(GlyphCount(), 8u);
}

TEST_F(Texts, AlignAndDropTheLinesThatDoNotFit) {
  label.set_alignment(Alignment::LowerRight);
  const TextLayout& layout = Show("中文");
  // Two characters take 40, so against the right edge at 50 they begin at 10.
  EXPECT_EQ(layout.characters()[0].cursor.x, 10);
  EXPECT_FLOAT_EQ(layout.lines()[0].top - layout.lines()[0].height, -50);

  Show("1\n2\n3\n4\n5\n6");
  // A line is about 23.4 high, so four fit into 100. Entries end with the fourth line too, 8 of 11
  // units, but the preferred height still covers all six lines.
  EXPECT_EQ(GlyphCount(), 4u);
  EXPECT_EQ(layout.characters().size(), 8u);
  EXPECT_EQ(label.preferred_height(), 141);
}

TEST_F(Texts, HugeGlyphsNeitherOutgrowTheAtlasNorCrowdOthersOut) {
  // Shown first, so that its glyphs are already in the atlas when the flood arrives.
  Show("正常");
  std::u16string flood;
  for (char16_t c = u'一'; c < u'一' + 300; ++c) flood += c;
  auto& chat = test::MakeWidget<Text>(canvas, "chat", {0, 0, 100, 100});
  chat.set_vertical_overflow(VerticalWrapMode::Overflow);
  chat.set_text("<size=2000000000>" + base::ToUtf8(flood) + "</size>");
  RunFrames();
  EXPECT_EQ(chat.mesh().vertices().size(), 4u * 300);

  const Texture2D& atlas = GlyphAtlas::Get().texture();
  EXPECT_EQ(atlas.width(), GlyphAtlas::kMaxSide);
  ASSERT_EQ(GlyphCount(), 2u);
  // Opposite corners of the first quad give its middle. It must lie where the atlas holds that
  // glyph now, so if glyphs were moved, the untouched label's mesh has to have followed.
  const Vector2 centre = (label.mesh().vertices()[0].uv + label.mesh().vertices()[2].uv) / 2.0f;
  const Rect now = GlyphAtlas::Get().Find(Font::Get().GlyphOf(U'正').index, 20, false)->uv;
  EXPECT_TRUE(now.Contains(centre));
}

TEST_F(Texts, SurviveRandomMarkup) {
  const std::string_view pieces[] = {
      "<b>", "</b>", "<size=300>", "</size>", "<color=red>", "</color>", "<",        ">",
      "中",  "，",   " ",          "word",    "\n",          "😀",        "\xF0\x9F", "\t"};
  // A fixed seed makes every run build the same texts, so a failure can be repeated. The pieces
  // include lone brackets and half an emoji.
  std::mt19937 random(1);
  label.set_vertical_overflow(VerticalWrapMode::Overflow);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += pieces[random() % std::size(pieces)];
    const TextLayout& layout = Show(text);
    ASSERT_EQ(layout.characters().size(), base::Utf16Length(text)) << text;
    // Equal starts count as wrong too, as a line without a single unit could mean that breaking
    // makes no progress.
    const auto out_of_order = [](auto& a, auto& b) { return a.start >= b.start; };
    ASSERT_EQ(std::ranges::adjacent_find(layout.lines(), out_of_order), layout.lines().end());
  }
}

}  // namespace
}  // namespace engine
