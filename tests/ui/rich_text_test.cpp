/*
 * Checks how markup for images, links and emoji is built, found, turned into label text and
 * answered when clicked. Markup goes in through HtmlText; the label replaces image and emoji tags
 * with blanks, lays out the text and places pooled symbols over it, and clicks at computed points
 * tell whether the positions agree. Seeded random markup then compares the tag finder with the
 * regular expressions it stands for, and shows that the label still works after broken input.
 */
#include <re2/re2.h>

#include <random>

#include "support/assets/container_test.h"
#include "ui/core/game_ui_agent.h"
#include "ui/text/c_rich_label.h"

namespace tz {
namespace {

using engine::Vector2;
using test::Node;
using test::Spot;

// A label whose top left corner is at (100, 400), and in which a Chinese character is 24 wide.
class RichLabelTest : public test::ContainerTest {
 protected:
  CRichLabel& OpenLabel(const std::string& fields = "") {
    const std::string atlas =
        AddAtlas("Chat", "Icons", {{"coin", 20, 10}, {"grin1", 16, 16}, {"grin2", 16, 16}});
    content.Asset("UI/EMoji/Prefabs/CEmoji.template.json",
                  R"({"components": [{"type": "CEmoji", "keyList": ["&1;"],
                      "valueList": ["grin#10"], "atlas": ")" +
                      atlas + R"("}]})");
    // The label is 240 wide and so holds ten characters of 24 in a line; its top is at 100 + 300 =
    // 400.
    Open({Node("chat", {100, 100, 240, 300},
               R"({"type": "CRichLabel", )" + fields + R"("fontSize": 24})")});
    RunLua("chat:AddLink(logs('link'))  chat:AddImageClick(logs('image'))");
    return Find<CRichLabel>("chat");
  }

  void Show(const std::string& expression) {
    RunLua("chat.HtmlText = " + expression);
    // Sprites have to be loaded and a frame has to pass before symbols stand in their places and
    // can be clicked.
    FinishLoading();
    RunFrames();
  }

  std::string ClickAt(Vector2 point) {
    driver.Click(point);
    return TakeLog();
  }
};

TEST_F(RichLabelTest, BuildsAndExpandsMarkup) {
  // Among the edge cases, a tiny scale is written as a plain decimal without an exponent, '&;'
  // without digits is no emoji, a byte that is not valid UTF-8 passes through, and a colour whose
  // text spans two lines stays as it was.
  const std::pair<const char*, const char*> cases[] = {
      {"Img('a.b.c')", "<img src=a.b.c scale=1 size=24 click=  />"},
      {"Img('a', 0.00001, 30, '<')", "<img src=a scale=0.00001 size=30 click=< />"},
      {"Link('go', '7')", "<a href=7><color=#00ff00ff>[go]</color></a>"},
      {"Link('go', '7', 'ff0000', false)", "<a href=7><color=#ff0000ff>go</color></a>"},
      {"Size(HtmlUtil.Bold(HtmlUtil.Italic('x')), 9)", "<size=9><b><i>x</i></b></size>"},
      {"ReplaceEmo('hi&12;&;', 0.1, 24)", "hi<emo name=&12; scale=0.1 size=24 />&;"},
      {"ReplaceSize('[size=1]a[size][size=2]\\xff[size]')", "<size=1>a</size><size=2>\xff</size>"},
      {"ReplaceColor('[color=ff0000]red[color]')", "<color=#ff0000ff>red</color>"},
      {"ReplaceColor('[color=ff0000]a\\nb[color]')", "[color=ff0000]a\nb[color]"},
  };
  for (const auto& [call, markup] : cases) EXPECT_EQ(Eval(std::string("HtmlUtil.") + call), markup);
}

TEST_F(RichLabelTest, TagsBecomeBlanksOrStayText) {
  CRichLabel& label = OpenLabel();
  const std::string image = "<img src=Chat.Icons.coin scale=";
  // A nullptr means that the markup stays as plain text: "1." lacks digits after its point,
  // 99999999999 is beyond an int, and sixty nines are beyond a float. An empty href makes no link,
  // while a real link may contain a line break, and an image tag inside a link is left as text.
  const std::pair<std::string, const char*> cases[] = {
      {"a" + image + ".5 size=24 click=  />b", "a\u3000b"},
      {image + "1 size=030 click=x />", "<size=30>\u3000</size>"},
      {"<a href=><a href=1>x\ny</a>", "<a href=>x\ny"},
      {"<a href=1><img src=a scale=1 size=1 click=b /></a>",
       "<img src=a scale=1 size=1 click=b />"},
      {image + "1. size=24 click=x />", nullptr},
      {image + "1 size=99999999999 click=x />", nullptr},
      {image + std::string(60, '9') + " size=24 click=x />", nullptr},
  };
  for (const auto& [markup, shown] : cases) {
    label.set_html_text(markup);
    EXPECT_EQ(label.text(), shown ? shown : markup);
  }
  Show("'<emo name=&1; scale=1 size=2147483647 />'");
  Show("nil");
  EXPECT_EQ(label.text(), "");
}

TEST_F(RichLabelTest, LinksAndImagesAfterChineseTextAreHitWhereTheyShow) {
  CRichLabel& label = OpenLabel();
  Show(R"('你好世界' .. HtmlUtil.Img('Chat.Icons.coin', 1, 24, 'coin') .. '大家好' ..
          HtmlUtil.Link('点击这里', '7', '00ff00', false) .. '再见')");
  const float line = label.layout().lines()[0].height;
  // Points lie 5 units above the bottom of their line. The image is the fifth character, centred
  // at 4.5 * 24. The link covers characters 8 to 11, so two of them end the first line and two
  // begin the second, and it needs an area in both. Positions count characters, not the three
  // bytes that each of these takes in UTF-8.
  const float first = 400 - line + 5;
  const float second = first - line;

  EXPECT_EQ(ClickAt({100 + 4.5f * 24, first}), "image coin");
  EXPECT_EQ(ClickAt({100 + 3.5f * 24, first}), "");
  EXPECT_EQ(ClickAt({100 + 7.9f * 24, first}), "");
  EXPECT_EQ(ClickAt({100 + 8.1f * 24, first}), "link 7");
  EXPECT_EQ(ClickAt({100 + 1.9f * 24, second}), "link 7");
  EXPECT_EQ(ClickAt({100 + 2.1f * 24, second}), "");

  // Without a click value the image reports nothing, and the area of the former link must be gone
  // too. The single child shows that the sprite object was reused.
  Show("'你好世界' .. HtmlUtil.Img('Chat.Icons.coin')");
  EXPECT_EQ(ClickAt({100 + 4.5f * 24, first}), "");
  EXPECT_EQ(ClickAt({100 + 8.1f * 24, first}), "");
  EXPECT_EQ(label.transform().child_count(), 1);
}

TEST_F(RichLabelTest, EmojiAnimateInTheirLineAndArePooled) {
  CRichLabel& label = OpenLabel(R"("_align": "Top", )");
  std::string reported;
  // The callback refers to a local variable, so it has to be removed before the test returns.
  GameUIAgent::SetLogInfo([&](const std::string& text, bool) { reported += text; });
  Show("HtmlUtil.ReplaceEmo('好&1;&2;', 0.5, 24)");
  RunSeconds(0.15f);
  EXPECT_EQ(reported, "找不到表情：&2;");
  const CSprite& grin = Find<CSprite>("CSprite");
  EXPECT_EQ(grin.sprite_name(), "grin2");
  // The emoji follows one character of 24 and is centred in its own 24, at 24 + 12 = 36. At half
  // scale it is 8 high, so with its top on the line's top its centre is 4 below.
  EXPECT_EQ(Spot(grin).point, Vector2(100 + 36, 400 - 4));

  Show("'plain'");
  EXPECT_FALSE(Shows("CSprite"));
  // A symbol back in the pool has lost its name and its scale of 0.5.
  EXPECT_EQ(Eval("tostring(chat.EmojiPool[1])"), "[EmojiSymbol]:name:   scale:1   Size:24");
  EXPECT_EQ(Eval("chat.EmojiPool[0].SpriteAnimation.name"), "CSprite");
  RunLua(R"(local symbol = chat.EmojiPool[0]
            symbol:AdjustPosition(CRichLabel.AlignType.Top)
            local top = symbol.sprite.transform.localPosition.y + symbol.selfHeight
            assert(symbol.lineHeight > 0 and math.abs(top - symbol.localPosition.y - symbol.lineHeight) < 0.01))");
  // The two emoji of the first text made two children, and this one reuses a pooled object instead
  // of adding a third.
  Show("HtmlUtil.Emo('&1;')");
  EXPECT_EQ(label.transform().child_count(), 2);
  GameUIAgent::SetLogInfo(nullptr);
}

// Images, links and emoji answer the same members, each as its kind has them.
TEST_F(RichLabelTest, EverySymbolAnswersTheMembersOfItsBase) {
  CRichLabel& label = OpenLabel();
  std::string reported;
  GameUIAgent::SetLogInfo([&](const std::string& text, bool) { reported += text; });
  Show(
      "HtmlUtil.Img('Chat.Icons.coin', 1, 24, 'coin') .. HtmlUtil.Link('go', '7') .. "
      "HtmlUtil.Emo('&1;')");
  RunSeconds(0.15f);
  SetGlobal("line", label.layout().lines()[0].height);
  Show("'plain'");
  // Pooled symbols keep their measures until disposed of, and Show after Dispose must do no harm.
  // The start of 30 counts the markup left in the text: one blank, 17 for the opening colour tag,
  // 4 for [go] and 8 for the closing tag.
  EXPECT_EQ(LogOf(R"(
    for _, symbol in ipairs({chat.ImagePool[0], chat.LinkPool[0], chat.EmojiPool[0]}) do
      log(symbol.type, symbol.size, symbol.startIndex, symbol.lineHeight == line,
          symbol.selfHeight, symbol.localPosition == Engine.Vector3.zero)
      symbol:AdjustPosition(CRichLabel.AlignType.Top)
      symbol:Show()
      symbol:Hide()
      symbol:Dispose()
      symbol:Show()
    end
    log(chat.ImagePool[0].sprite == nil, chat.LinkPool[0].linkRects.Count,
        chat.EmojiPool[0].sprite == nil))"),
            "0 24 0 true 10 false, 1 24 1 true 0 true, 2 24 30 true 16 false, true 0 true");
  EXPECT_EQ(reported, "找不到表情：");  // the emoji shown while hidden has no name
  EXPECT_FALSE(Shows("CSprite"));
  GameUIAgent::SetLogInfo(nullptr);
}

// Pieces of tags in any order, with a few bytes then changed.
std::string RandomMarkup(std::mt19937& random) {
  static constexpr const char* kPieces[] = {"<img src=",
                                            "<a href=",
                                            "<emo name=",
                                            " scale=1",
                                            " scale=.5",
                                            " size=24",
                                            " size=499",
                                            " click=",
                                            " />",
                                            ">",
                                            "</a>",
                                            "&1;",
                                            "汉字",
                                            "😀",
                                            "\n",
                                            "\xe4\xb8",
                                            "<size=90>",
                                            "</size>",
                                            "<b>",
                                            "9",
                                            "Chat.Icons.coin",
                                            "<a href=1>",
                                            " scale=2 size=30 click=x />",
                                            " scale=2 size=24 />"};
  std::string markup;
  for (auto left = random() % 40; left > 0; --left)
    markup += kPieces[random() % std::size(kPieces)];
  // Changes up to two bytes, which may split a character or spoil a tag. In C++17 the right side
  // of the assignment is evaluated first, so the new byte is drawn before its place.
  for (auto left = random() % 3; left > 0 && !markup.empty(); --left) {
    markup[random() % markup.size()] = static_cast<char>(random());
  }
  return markup;
}

TEST(HtmlUtilTest, FindsWhatThePatternsFindTogether) {
  // Latin1 makes RE2 match byte by byte, which the broken UTF-8 in the markup needs, and dot_nl
  // lets a dot match a line break. The outer group captures the whole tag, for comparison with
  // tag.whole.
  RE2::Options options(RE2::Latin1);
  options.set_dot_nl(true);
  const RE2 all(fmt::format("({}|{}|{})", HtmlUtil::IMG, HtmlUtil::A, HtmlUtil::EMO), options);
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    const std::string markup = RandomMarkup(random);
    std::vector<std::string> expected, found;
    re2::StringPiece rest = markup;
    for (std::string tag; RE2::FindAndConsume(&rest, all, &tag);) expected.push_back(tag);
    for (const HtmlTag& tag : HtmlUtil::FindTags(markup)) found.emplace_back(tag.whole);
    ASSERT_EQ(found, expected) << markup;
  }
}

TEST_F(RichLabelTest, SurvivesRandomMarkup) {
  CRichLabel& label = OpenLabel();
  std::mt19937 random(2);
  for (int round = 0; round < 300; ++round) {
    label.set_html_text(HtmlUtil::ReplaceEmo(RandomMarkup(random), 1, 24));
    driver.Click(Vector2(100 + random() % 240, 400 - random() % 60));
  }
  FinishLoading();
  Show("HtmlUtil.Link('好', 'still')");
  // Random clicks may have hit links or images, so their log is dropped before the last check,
  // which shows that the label still answers.
  TakeLog();
  TakeLines();  // about atlases that are missing
  EXPECT_EQ(ClickAt({110, 390}), "link still");
}

}  // namespace
}  // namespace tz
