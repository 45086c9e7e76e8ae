/*
 * Drives sliders, scroll views, input fields and layout groups with pointer and key input on a
 * test canvas, then compares what they report and where their parts end up. Listeners append to a
 * vector owned by the fixture or the test, so one comparison checks the values, their order and
 * the absence of extra reports. Steps inside a test build on the state left by earlier ones, so
 * moving or dropping one changes later numbers. Positions are in canvas units with y pointing up,
 * and at font size 20 a Chinese character is 20 wide.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "support/engine/canvas_test.h"
#include "support/pack/content.h"

namespace engine {
namespace {

using test::MakeWidget;
using testing::ElementsAre;

// With the default size delta the part adds nothing to the area its anchors span, so a control
// that places those anchors decides its whole rect. A non-zero delta comes on top: the slider's
// handle below is 20 wide around its anchor.
RectTransform& MakePart(const Component& parent, Vector2 size_delta = {}) {
  RectTransform& part = MakeWidget<Image>(parent, "part", {}).rect_transform();
  part.set_size_delta(size_delta);
  return part;
}

using Sliders = test::CanvasTest;

TEST_F(Sliders, JumpToAPressAndKeepTheirGripOnTheHandle) {
  auto& slider = MakeHittable<Slider>(canvas, "slider", {0, 0, 200, 20});
  RectTransform& fill = MakePart(slider);
  slider.set_fill_rect(fill);
  slider.set_handle_rect(MakePart(slider, {20, 0}));
  slider.set_max_value(10);
  slider.set_whole_numbers(true);
  std::vector<float> values;
  // Added after the set-up, so the list starts with the first click and not with anything the
  // setters above might report.
  slider.on_value_changed().Add([&](float value) { values.push_back(value); });

  // The press misses the handle, so the value jumps: 62 / 200 * 10 = 3.1, which whole numbers
  // round to 3. The fill then covers 3 / 10 of 200, which is 60.
  driver.Click({62, 10});
  EXPECT_FLOAT_EQ(fill.rect().width, 60);
  // At value 3 the handle spans 50 to 70, so this press grips it 9 right of its centre and changes
  // nothing. The move to 93 puts the centre at 84, which is 4.2 and rounds to 4; without the kept
  // offset 93 would give 4.65 and round to 5.
  driver.Drag({69, 10}, {93, 10}, 1);
  // The pointer leaves the slider both ways, yet the drag goes on and the value stops at the
  // maximum of 10.
  driver.Drag({80, 10}, {900, 500}, 1);
  slider.set_direction(RangeDirection::RightToLeft);
  // Measured from the right edge now: (200 - 160) / 200 * 10 = 2. Changing the direction itself
  // adds no report.
  driver.Click({160, 10});
  slider.set_interactable(false);
  driver.Click({20, 10});
  // Lowering the maximum pulls the value from 2 down to 1 and reports it even though the slider is
  // not interactable; the click before it left no entry.
  slider.set_max_value(1);
  EXPECT_THAT(values, ElementsAre(3, 4, 10, 2, 1));
}

TEST_F(Sliders, AreMadeWhollyFromATemplate) {
  test::Content content;
  content.Asset("UI/track.png", test::Png(8, 8));
  // The value of 40 lies above the maximum of 10 and has to be clamped on loading. The canvas is
  // 1334 wide, so stretched anchors with a size delta of -334 give a track of 1000.
  GameObject& copy = Instantiate(content.Template(R"({"components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [-334, 30]},
      {"type": "Image", "sprite": "UI/track.png", "imageType": "Sliced"},
      {"type": "Slider", "fillRect": "./Fill", "maxValue": 10, "value": 40,
       "colors": {"normal": "#000000"}}],
    "children": [{"name": "Fill", "components": [
      {"type": "RectTransform", "sizeDelta": [0, 0]},
      {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}]}]})"),
                                 canvas.transform());
  const Image& fill = *copy.transform().Find("Fill")->GetComponent<Image>();
  EXPECT_EQ(copy.GetComponent<Slider>()->value(), 10);
  EXPECT_EQ(copy.GetComponent<Image>()->tint(), kBlack);
  // The spot is counted from the middle of the track, so -250 lies 250 from its left edge, a
  // quarter of 1000.
  driver.Click(test::Spot::In(copy, {-250, -5}));
  EXPECT_FLOAT_EQ(fill.fill_amount(), 0.25f);
  // A fill whose image is of the Filled type is driven by its fill amount, so its rect keeps the
  // full width instead of shrinking with the value.
  EXPECT_EQ(fill.rect_transform().rect().width, 1000);
}

class ScrollViews : public test::CanvasTest {
 protected:
  // 100 high over a content of 500, at the top.
  ScrollViews() {
    // With anchor and pivot both at the top left, the anchored y is the distance scrolled down: 0
    // at the top and 500 - 100 = 400 at the bottom.
    content.SetAnchors({0, 1}, {0, 1});
    content.set_pivot({0, 1});
    view.set_content(content);
    view.set_horizontal(false);
    view.on_value_changed().Add([this](Vector2 position) { reported.push_back(position.y); });
  }

  float scrolled() const { return content.anchored_position().y; }

  // Declared before the content because members are built in this order and the content is made as
  // a child of the view.
  ScrollView& view = MakeHittable<ScrollView>(canvas, "view", {0, 300, 100, 100});
  RectTransform& content = MakePart(view, {100, 500});
  std::vector<float> reported;
};

TEST_F(ScrollViews, ReportEveryMoveOnceAndThenRest) {
  RunFrames(3);
  // Moving the content directly is noticed too: 1 - 100 / 400 = 0.75. The extra frames after each
  // move would expose a repeated report.
  content.set_anchored_position({0, 100});
  RunFrames(3);
  view.set_vertical_normalized_position(0);
  RunFrames(3);
  // One notch moves 40 of the 400, so the position goes from 0 to 0.1. A hundred notches would
  // overshoot by far and must end at exactly 1.
  driver.Wheel(view, {0, 1});
  driver.Wheel(view, {0, 100});
  RunFrames(3);
  EXPECT_THAT(reported, ElementsAre(1, 0.75f, 0, 0.1f, 1));
}

TEST_F(ScrollViews, FollowADragAlongTheirAxesAndCoastToAStop) {
  // The 40 sideways must be ignored, as horizontal scrolling is off.
  driver.Drag({50, 310}, {90, 360});
  EXPECT_EQ(content.anchored_position().x, 0);
  const float released = scrolled();
  // Coasting has to carry the content at least another 50 and then end with a velocity of exactly
  // zero, not merely a tiny one.
  RunSeconds(5);
  EXPECT_GT(scrolled(), released + 50);
  EXPECT_EQ(view.velocity(), Vector2());

  view.set_inertia(false);
  view.set_vertical_normalized_position(1);
  driver.Drag({50, 310}, {50, 360});
  RunSeconds(1);
  // The pointer travels 50, but the first 10 are spent on starting the drag and do not scroll.
  EXPECT_NEAR(scrolled(), 40, 0.01f);  // from where the drag began
}

TEST_F(ScrollViews, MeetTheirEndsByMovementType) {
  // The pull is downwards from the top, past the end. Unrestricted follows it for 80, Elastic
  // yields only 30.6 of that and springs back, and Clamped does not move. Unrestricted comes last
  // because it leaves the content at -80, where a following case would start.
  const struct {
    MovementType type;
    float held, after;
  } cases[] = {{MovementType::Clamped, 0, 0},
               {MovementType::Elastic, -30.6f, 0},
               {MovementType::Unrestricted, -80, -80}};
  // Without this the unrestricted content would coast on after the release and not stay at -80.
  view.set_inertia(false);
  for (const auto& [type, held, after] : cases) {
    view.set_movement_type(type);
    driver.Press({50, 390});
    driver.DragBy({0, -100});
    EXPECT_NEAR(scrolled(), held, 0.1f);
    // Past the top the position exceeds 1: a content held at -80 gives 1 + 80 / 400 = 1.2.
    EXPECT_NEAR(view.vertical_normalized_position(), 1 - held / 400, 0.001f);
    driver.Release();
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), after, 0.001f);
  }
}

TEST_F(ScrollViews, LeadAndFollowTheirScrollBar) {
  auto& bar = MakeHittable<Scrollbar>(canvas, "bar", {200, 0, 20, 100});
  bar.set_direction(RangeDirection::BottomToTop);
  bar.set_handle_rect(MakePart(bar));
  view.set_vertical_scrollbar(bar);
  RunFrames();
  EXPECT_EQ(bar.value(), 1);
  // The handle shows the visible share of the content: 100 of 500 is a fifth of the bar's 100.
  EXPECT_FLOAT_EQ(bar.handle_rect()->rect().height, 20);
  // The handle of 20 has 80 of travel and starts at 80 to 100. Gripped at 95 and moved down by 40,
  // it reaches half way, which is 200 of the 400.
  driver.Drag({210, 95}, {210, 55});
  EXPECT_NEAR(scrolled(), 200, 0.01f);
  // The press is below the handle and nearer to the end than half its height, so the value stops
  // at 0 and the view at its bottom.
  driver.Click({210, 2});
  EXPECT_NEAR(scrolled(), 400, 0.01f);
}

TEST_F(ScrollViews, ContentSmallerThanTheViewStaysAtItsPivot) {
  content.set_size_delta({100, 30});
  driver.Drag({50, 310}, {50, 390});
  // A content of 30 in a view of 100 leaves no range to divide by, so the position is an end value
  // even while the content is dragged away.
  EXPECT_EQ(view.vertical_normalized_position(), 0);
  RunSeconds(2);
  EXPECT_NEAR(scrolled(), 0, 0.01f);
}

class InputFields : public test::CanvasTest {
 protected:
  // Five Chinese characters fit a line, and two lines fit the field.
  InputFields() {
    label.set_font_size(20);
    field.set_text_component(label);
    field.set_placeholder(hint);
    field.on_value_changed().Add([this](const std::string& text) { log.push_back(text); });
    field.on_end_edit().Add([this](const std::string& text) { log.push_back("end " + text); });
    // Comes last, so that the field is already wired up when the click starts the editing the
    // tests rely on.
    driver.Click(field);
  }
  // Members of this class are destroyed before the base class, so the engine has to be stopped
  // while the log still exists.
  ~InputFields() override { Stop(); }  // the end of editing still writes to the log

  InputField& field = MakeHittable<InputField>(canvas, "field", {0, 0, 100, 50});
  Text& hint = MakeWidget<Text>(field, "hint", {0, 0, 100, 50});
  Text& label = MakeWidget<Text>(field, "label", {0, 0, 100, 50});
  std::vector<std::string> log;
};

TEST_F(InputFields, EditWholeCharactersAtTheCaretAndSubmit) {
  EXPECT_TRUE(Input::text_input_area());
  driver.Type("a😀中");
  EXPECT_FALSE(hint.enabled());
  driver.PressKey(Key::kLeft);
  // Removes the whole emoji, which is two UTF-16 units; half of it must not remain.
  driver.PressKey(Key::kBackspace);
  driver.Type("<b>");
  driver.PressKey(Key::kHome);
  driver.PressKey(Key::kDelete);
  driver.PressKey(Key::kEnter);
  // Enter has ended the editing of this single-line field, so these characters reach nobody and
  // leave no log entry.
  driver.Type("ignored");
  EXPECT_THAT(log, ElementsAre("a😀中", "a中", "a<b>中", "<b>中", "end <b>中"));
  EXPECT_FALSE(Input::text_input_area());
}

TEST_F(InputFields, ShowACompositionWithoutTakingIt) {
  driver.Type("你");
  driver.Compose("hao");
  // While a composition is open these keys belong to it: the first must not delete the committed
  // character and the second must not submit.
  driver.PressKey(Key::kBackspace);
  driver.PressKey(Key::kEnter);
  EXPECT_EQ(label.text(), "你hao");
  driver.Type("好");
  driver.Compose("ma");
  // Pressing elsewhere ends the editing and drops the open composition, so "ma" appears neither in
  // the label nor in the final text.
  driver.Click({500, 500});
  EXPECT_EQ(label.text(), "你好");
  EXPECT_THAT(log, ElementsAre("你", "你好", "end 你好"));
}

TEST_F(InputFields, SelectWithThePointerAndUseTheClipboard) {
  driver.Type("一二三四");
  // Characters start at 0, 20, 40 and 60, so 22 and 58 snap to the nearest gaps, 20 and 60, and
  // select the middle two.
  driver.Drag({22, 40}, {58, 40});
  driver.PressKey(Key::kCut);
  driver.PressKey(Key::kEnd);
  driver.PressKey(Key::kPaste);
  EXPECT_EQ(field.text(), "一四二三");

  field.set_content_type(ContentType::Password);
  driver.PressKey(Key::kSelectAll);
  // A password must not reach the clipboard, so the earlier cut is still there afterwards.
  driver.PressKey(Key::kCopy);
  EXPECT_EQ(label.text(), "****");
  EXPECT_EQ(Device::Get().clipboard, "二三");
  // Escape gives up the edit and restores the text from when it began, which was empty.
  driver.PressKey(Key::kEscape);
  EXPECT_EQ(log.back(), "end ");
}

TEST_F(InputFields, FilterAndLimitWhatIsTyped) {
  // A limit of 0 means none. With a limit of 3 the emoji is dropped whole, since its two UTF-16
  // units would make four. A minus counts only at the start of a number, and a second decimal
  // point is skipped.
  const struct {
    ContentType type;
    int limit;
    std::string typed, kept;
  } cases[] = {{ContentType::Standard, 0, "a\nb\x01\xFF", "ab\uFFFD"},
               {ContentType::Standard, 3, "中文😀", "中文"},
               {ContentType::IntegerNumber, 0, "-1-2.x3", "-123"},
               {ContentType::DecimalNumber, 0, "1.2.3-", "1.23"},
               {ContentType::Alphanumeric, 0, "a 中B_1", "aB1"}};
  for (const auto& [type, limit, typed, kept] : cases) {
    field.set_text("");
    field.set_content_type(type);
    field.set_character_limit(limit);
    driver.Type(typed);
    EXPECT_EQ(field.text(), kept);
  }
}

TEST_F(InputFields, ScrollToKeepTheCaretInView) {
  driver.Type("一二三四五六七八");
  // Five of the eight characters fit, and the caret behind the last one sits at the right edge, x
  // = 100.
  EXPECT_EQ(label.text(), "四五六七八");
  EXPECT_NEAR(Input::text_input_area()->center().x, 100, 0.01f);
  driver.PressKey(Key::kHome);
  EXPECT_EQ(label.text(), "一二三四五");

  field.set_line_type(LineType::MultiLineNewline);
  driver.PressKey(Key::kEnter);
  driver.Type("九");
  // The newline lands after the eighth character, not at the start where Home had put the caret.
  // The text now wraps into three lines, of which the last two are in view.
  EXPECT_EQ(label.text(), "六七八\n九");
  // The caret starts 20 from the left, behind one character, and keeps that column through both
  // lines, so it ends at position 1 and the view scrolls back up.
  driver.PressKey(Key::kUp);
  driver.PressKey(Key::kUp);
  EXPECT_EQ(field.caret_position(), 1);
  EXPECT_EQ(label.text(), "一二三四五六七八");
}

TEST_F(InputFields, ACopyHasTheTextAndAListenerMayDestroyTheField) {
  driver.Type("abc");
  InputField& copy = Instantiate(field, canvas.transform());
  copy.on_value_changed().Add([&](const std::string& text) {
    log.push_back(text);
    // Destroys the field from inside its own event, so the listener touches nothing of it
    // afterwards.
    DestroyImmediate(copy.game_object());
  });
  copy.ActivateInputField();
  driver.Type("d");
  // Activating the copy ends the first field's editing. The copy starts with "abc", but not with
  // the fixture's listeners, or "abcd" would appear twice.
  EXPECT_THAT(log, ElementsAre("abc", "end abc", "abcd"));
  EXPECT_FALSE(Input::text_input_area());
}

using Layouts = test::CanvasTest;

TEST_F(Layouts, ARowGrantsMinimumThenPreferredThenFlexibleSizes) {
  GameObject& row = test::Spawn(R"({"components": [{"type": "RectTransform"},
      {"type": "LayoutGroup", "axis": "Horizontal", "spacing": 10, "padding": [5, 0, 5, 0]}],
    "children": [
      {"components": [{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 60}]},
      {"components": [{"type": "LayoutElement", "ignoreLayout": true}]},
      {"components": [{"type": "LayoutElement", "preferredWidth": 40, "flexibleWidth": 1}]}]})",
                                canvas.transform());
  const auto child = [&](int i) { return RectTransform::Of(&row.transform().GetChild(i)); };
  // Padding and spacing take 20. At 30 the minimums of 20 and 0 are granted although they
  // overflow. At 80 the remaining 60 lie half way between the minimum total of 20 and the
  // preferred total of 100, giving 40 and 20. At 200 the surplus of 80 goes to the flexible child:
  // 40 + 80 = 120.
  for (const auto& [width, first, last] :
       {std::tuple(30.f, 20.f, 0.f), {80.f, 40.f, 20.f}, {200.f, 60.f, 120.f}}) {
    row.GetComponent<RectTransform>()->set_size_delta({width, 100});
    RunFrames();
    EXPECT_EQ(child(0)->rect().width, first);
    EXPECT_EQ(child(1)->rect().width, 100);
    EXPECT_EQ(child(2)->rect().width, last);
    // Left padding of 5 and one spacing of 10; the ignored child between them adds no second gap.
    EXPECT_EQ(child(2)->offset_min().x, first + 15);
  }
}

TEST_F(Layouts, AFittedColumnFollowsItsWrappingTexts) {
  auto& column = MakeWidget<LayoutGroup>(canvas, "column", {0, 0, 100, 0});
  column.game_object().AddComponent<ContentSizeFitter>().set_vertical_fit(FitMode::PreferredSize);
  auto& first = MakeWidget<Text>(column, "first", {});
  auto& second = MakeWidget<Text>(column, "second", {});
  first.set_font_size(20);
  second.set_font_size(20);
  RunFrames();
  // Even an empty text is one line high, rounded up to 24.
  EXPECT_EQ(column.rect_transform().rect().height, 48);

  first.set_text("一二三四五六");
  Layout::RebuildNow(column.rect_transform());
  // Six characters need two lines. The height is rounded up once per text, so they take 47 and not
  // twice 24. The rebuild makes this visible without running a frame.
  EXPECT_EQ(second.rect_transform().offset_max().y, -47);
  first.game_object().SetActive(false);
  RunFrames();
  EXPECT_EQ(column.rect_transform().rect().height, 24);
}

}  // namespace
}  // namespace engine
