/*
 * Checks that a scrolling frame stays cheap however long its list is, and that parsing rich text
 * costs the same per byte however long or broken the markup is. Container writes a widget tree as
 * text and Make instantiates it under a parent; the scrolling benchmark and the idle widgets at
 * the end both go through the two. Ratios find benchmarks by name and argument, so a renamed
 * benchmark or a changed size has to be changed in the ratio's strings too.
 */
#include "engine/scene/instantiate.h"
#include "support/assets/widget_test.h"
#include "support/ratio.h"
#include "ui/containers/c_list.h"
#include "ui/idle_screen.h"
#include "ui/text/c_rich_label.h"

namespace {

using test::Node;

// A 300 by 400 container of that type, whose item template is 300 by 40.
std::string Container(const std::string& type, const std::string& fields = "") {
  // The fields are spliced in straight after the last property, so a non-empty value must begin
  // with a comma, as in , "columns": 1.
  return Node("container", {0, 0, 300, 400},
              R"({"type": "RectMask"}, {"type": ")" + type + R"(", "mask": ".", "horizontal": false,
                  "content": "./content", "renderTemplate": "./item")" +
                  fields + "}",
              {Node("content", {}),
               Node("item", {0, 0, 300, 40},
                    R"({"type": "CBaseRender", "showWhiteSource": true, "defaultLabel": "./text"})",
                    {Node("text", {0, 0, 300, 40}, R"({"type": "CLabel"})")})});
}

engine::GameObject& Make(const engine::Component& parent, const std::string& node) {
  return engine::Instantiate(test::Content().Template(node), parent.transform());
}

// Every frame moves the list by one row, to and fro over 80 rows in its middle.
void ScrollList(benchmark::State& state) {
  test::TestApp app;
  tz::CList& list =
      *Make(test::MakeCanvas(), Container("CList", R"(, "columns": 1)")).GetComponent<tz::CList>();
  const int count = static_cast<int>(state.range(0));
  std::vector<script::Value> items;
  // Numbers from 1,000,000 up give each row its own text, seven digits long at both list sizes, so
  // label length doesn't sway the ratio.
  for (int index = 0; index < count; ++index) items.emplace_back(1'000'000 + index);
  list.AddSetData([](engine::GameObject& item, const script::Value& data) {
    item.GetComponent<tz::CBaseRender>()->set_default_text(data.ToString());
  });
  list.AppendDataList(items, false, false);
  app.RunFrames(2);

  int frame = 0;
  for (auto _ : state) {
    // With 100 items the row starts at 5 + 80 = 85, falls to 5 at frame 80 and is back at 85 at
    // frame 160. Ten rows fill the view, so the last one shown is row 94 and the list never
    // reaches either end.
    const int row = count / 2 - 45 + std::abs(frame++ % 160 - 80);
    list.ScrollTo({0, 40 * static_cast<float>(row)}, false, nullptr);
    app.RunFrames();
  }
}
BENCHMARK(ScrollList)->Arg(100)->Arg(100'000);
const bench::Ratio kScrolling("a scrolling frame with 100,000 items against 100",
                              "ScrollList/100000", "ScrollList/100", 1.2);

// `piece` over and over, and then `end`.
void Parse(benchmark::State& state, const std::string& piece, const std::string& end) {
  test::TestApp app;
  auto& label = test::MakeWidget<tz::CRichLabel>(test::MakeCanvas(), "label", {0, 0, 300, 400});
  // Pieces are added until the end fits, so the text is at least as long as asked and over by less
  // than a piece. OneLongLink at 1,024 takes 102 pieces of 10 bytes and an end of 4, exactly
  // 1,024.
  std::string markup;
  while (std::ssize(markup) < state.range(0) - std::ssize(end)) markup += piece;
  markup += end;
  for (auto _ : state) {
    // Emptying the label after each parse keeps the same text from being set twice in a row, and
    // starts each round alike.
    label.set_html_text(markup);
    label.set_html_text("");
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(markup));
}

// The sizes are 1,024 and 65,536 bytes, so a parser with quadratic cost would show a ratio near 64
// per byte, far over the limit of 2.
#define HOSTILE_MARKUP(name, piece, end)                                         \
  BENCHMARK_CAPTURE(Parse, name, piece, end)->Arg(1 << 10)->Arg(1 << 16);        \
  const bench::Ratio k##name("a byte of 64 KiB of markup against 1 KiB: " #name, \
                             "Parse/" #name "/65536", "Parse/" #name "/1024", 2)

HOSTILE_MARKUP(Unfinished, "<img src=a scale=1 size=1 <a href=x><emo name=b scale=", "");
HOSTILE_MARKUP(LinksAfterUnfinished, "<img src=<emo name=<a href=x>y</a>", "");
HOSTILE_MARKUP(ImagesInsideLinks, "<a href=x><img src=</a>", " scale=1 size=1 click=x />");
HOSTILE_MARKUP(OneLongLink, "<a href=x>", "</a>");
HOSTILE_MARKUP(OneLongEmoji, "<emo name=a scale=1 size=1 ", " scale=1 size=1 />");

const bench::IdleWidgets kContainers([](const engine::Component& parent) {
  for (const char* type : {"CList", "CLoopList"}) {
    Make(parent, Container(type))
        .GetComponent<tz::CList>()
        ->AppendDataList({1, 2, 3}, false, false);
  }
  Make(parent, Container("CTree"));
  Make(parent, Node("hoop", {}, R"({"type": "CHoop"}, {"type": "LayoutElementContainer"})"));
  test::MakeWidget<tz::CRichLabel>(parent, "chat", {0, 0, 100, 40})
      .set_html_text("<a href=1>链接</a>");
});

}  // namespace
