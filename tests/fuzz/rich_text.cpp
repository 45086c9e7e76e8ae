// Chat text from another player, made into markup as a chat page makes it, shown by a rich label
// that lays it out with its images, emoji and links, and clicked on. Then other markup takes its
// place, so that the label's symbols are used again. The sample game's package provides the emoji
// table and the atlases that images name.
//
// The first byte chooses which shorthands to expand: emoji codes, sizes, colours.

#include "support/assets/started_loader.h"
#include "support/engine/ui_driver.h"
#include "support/sample_package.h"
#include "ui/text/c_rich_label.h"
#include "ui/text/html_util.h"

namespace {

using tz::HtmlUtil;

std::string Markup(uint8_t shorthands, std::string text) {
  if (shorthands & 1) text = HtmlUtil::ReplaceEmo(std::move(text), 1, 24);
  if (shorthands & 2) text = HtmlUtil::ReplaceSize(std::move(text));
  if (shorthands & 4) text = HtmlUtil::ReplaceColor(std::move(text));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(fuzz::Bytes(data + 1, size - 1));

  fuzz::FuzzApp app;
  fuzz::StartSampleLoader(app);
  engine::Canvas& canvas = test::MakeCanvas();
  auto& label = test::MakeWidget<tz::CRichLabel>(canvas, "chat", {100, 100, 240, 300});
  label.set_font_size(24);
  label.AddLink([](const std::string&) {});
  label.AddImageClick([](const std::string&) {});
  label.set_html_text(Markup(data[0], text));
  test::FinishLoading(app);
  app.RunFrames();

  test::UiDriver driver(app);
  for (const auto& symbol : label.symbols()) {
    if (const auto* const link = dynamic_cast<const tz::LinkSymbol*>(symbol.get())) {
      if (!link->link_rects.empty()) {
        driver.Click(test::Spot::In(label.game_object(), link->link_rects[0].center()));
      }
    } else if (const auto* const image = dynamic_cast<const tz::ImageSymbol*>(symbol.get())) {
      if (image->sprite) driver.Click(image->sprite);
    }
  }
  label.set_html_text(Markup(~data[0], text.substr(text.size() / 2) + text));
  test::FinishLoading(app);
  app.RunFrames();
  return 0;
}
