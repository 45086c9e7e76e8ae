/*
 * Turns parsed tags into what a label shows: click rectangles for links, child sprites for images
 * and emoji. Take copies a tag's texts, Show starts on the picture, Place reads positions from a
 * text layout, and Hide empties the symbol so that it can be taken again. A sprite's size and the
 * layout may come in either order, so both end in AdjustPosition, which works from what the last
 * Place stored. The callbacks given to the sprite and to the template loader hold weak pointers,
 * so a late answer finds a dead symbol harmlessly.
 */
#include "ui/text/html_symbols.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/utf.h"
#include "ui/controls/c_button.h"
#include "ui/controls/c_button_effect.h"
#include "ui/core/game_ui_agent.h"
#include "ui/core/game_ui_util.h"
#include "ui/effects/c_sprite_animation.h"
#include "ui/text/c_emoji.h"

namespace tz {

using engine::Handle;
using engine::TextLayout;

// The tag's views point into the markup; these copies are still good when a click comes later.
void LinkSymbol::Take(const HtmlTag& tag) {
  link_str = tag.subject;
  content = tag.detail;
}

void LinkSymbol::Hide() {
  link_str.clear();
  content.clear();
  link_rects.clear();
}

// Swapping with a temporary frees the memory, whereas the clear in Hide keeps it for the next
// markup.
void LinkSymbol::Dispose() { std::vector<engine::Rect>().swap(link_rects); }

void LinkSymbol::Place(const TextLayout& layout, SymbolAlign) {
  link_rects.clear();
  line_height_ = layout.lines()[layout.LineOf(start_index)].height;
  const auto characters = layout.characters();
  // Counts in UTF-16 units, not bytes, and stops where the layout runs out of characters.
  const size_t end = std::min(start_index + base::Utf16Length(content), characters.size());
  const TextLayout::Line* current = nullptr;
  for (size_t index = start_index; index < end; ++index) {
    const TextLayout::Line& line = layout.lines()[layout.LineOf(index)];
    // A new rectangle opens whenever the line changes. `current` starts as null, so the first
    // character opens one and `back` below is valid. Five characters broken after the third give
    // two rectangles, as wide as three and two characters.
    if (std::exchange(current, &line) != &line) {
      link_rects.push_back({characters[index].cursor.x, line.top - line.height, 0, line.height});
    }
    link_rects.back().width += characters[index].width;
  }
}

std::string LinkSymbol::ToString() const {
  return fmt::format("[LinkSymbol]:linkStr:{}   content:{}   Size:{}", link_str, content, size);
}

// Needs a symbol already owned by a shared_ptr, or the weak pointer below would be empty. The
// pivot, the middle of the bottom edge, matches `foot_`.
void SpriteSymbol::CreateSprite(engine::GameObject& label) {
  engine::RectTransform& rect = GameUIUtil::CreateSceneObject(label, "CSprite");
  rect.set_pivot({0.5f, 0});
  rect.game_object().set_layer(label.layer());
  sprite = rect.game_object().AddComponent<CSprite>();
  sprite->set_auto_snap(true);
  sprite->AddNativeSize([weak = weak_from_this()](engine::Vector2) {
    if (const auto self = weak.lock()) static_cast<SpriteSymbol&>(*self).AdjustPosition();
  });
}

void SpriteSymbol::Reveal() {
  sprite->SetNativeSize();
  sprite->transform().set_local_scale({scale, scale, scale});
  sprite->game_object().SetActive(true);
  AdjustPosition();
}

void SpriteSymbol::Hide() {
  scale = 1;
  if (sprite) sprite->game_object().SetActive(false);
}

void SpriteSymbol::Place(const TextLayout& layout, SymbolAlign align) {
  const TextLayout::Character& blank = layout.characters()[start_index];
  const TextLayout::Line& line = layout.lines()[layout.LineOf(start_index)];
  line_height_ = line.height;
  // A blank at x 10, 24 wide, in a line with top 0 and height 30 has its foot at (22, -30).
  foot_ = {blank.cursor.x + blank.width / 2, line.top - line.height};
  AdjustPosition(align);
}

void SpriteSymbol::AdjustPosition(SymbolAlign align) {
  align_ = align;
  AdjustPosition();
}

void SpriteSymbol::AdjustPosition() {
  if (!sprite) return;
  const float spare = line_height_ - sprite->height() * scale;
  const float lift = align_ == SymbolAlign::Top      ? spare
                     : align_ == SymbolAlign::Center ? spare / 2
                                                     : 0;
  sprite->transform().set_local_position({foot_.x, foot_.y + lift, 0});
}

void ImageSymbol::Take(const HtmlTag& tag) {
  src = tag.subject;
  click = tag.detail;
  scale = tag.scale;
}

void ImageSymbol::Show() {
  if (!sprite) return;

  const bool clickable = click != HtmlUtil::EMPTY_CLICK;
  sprite->set_raycast_target(clickable);
  if (clickable) {
    engine::GameObject& object = sprite->game_object();
    CButton& button = object.GetOrAddComponent<CButton>();
    button.set_enabled(true);
    // The closure copies the handler and the text, so a later AddClick or Take counts only from
    // the next Show.
    button.AddClick([handler = on_click_, text = click](const auto&) { handler(text); });
    GameUIUtil::AddButtonEffect(object).set_rest_scale({scale, scale, scale});
  }
  sprite->set_path(src);
  if (sprite) Reveal();
}

void ImageSymbol::Hide() {
  src.clear();
  SpriteSymbol::Hide();
  if (const Handle<CButton> button = sprite ? sprite->GetComponent<CButton>() : nullptr) {
    button->set_enabled(false);
  }
}

void ImageSymbol::Dispose() {
  SpriteSymbol::Dispose();
  on_click_ = nullptr;
}

std::string ImageSymbol::ToString() const {
  return fmt::format("[ImageSymbol]:src:{}   scale:{}   Size:{}", src, scale, size);
}

void EmojiSymbol::Take(const HtmlTag& tag) {
  name = tag.subject;
  scale = tag.scale;
}

void EmojiSymbol::Show() {
  if (!sprite) return;
  GameUIAgent::LoadUITemplate(EMOJI_TEMPLATE, [weak = weak_from_this()](const ItemVo& item) {
    if (const auto self = weak.lock()) static_cast<EmojiSymbol&>(*self).OnTableLoaded(item);
  });
}

CSpriteAnimation& EmojiSymbol::sprite_animation() const {
  return sprite->game_object().GetOrAddComponent<CSpriteAnimation>();
}

// Looks up the name the symbol has now, which may differ from the one it had when Show asked. An
// unknown name is logged and nothing is revealed.
void EmojiSymbol::OnTableLoaded(const ItemVo& item) {
  const Handle<engine::GameObject> asset = item.get_object().As<engine::GameObject>();
  if (!asset || !sprite) return;
  const Handle<CEmoji> table = asset->GetComponent<CEmoji>();
  const std::shared_ptr<Emoji> emoji = table ? table->GetEmoji(name) : nullptr;
  if (!emoji) return GameUIAgent::Info("找不到表情：" + name);

  CSpriteAnimation& animation = sprite_animation();
  // The last emoji's frame would show until the animation's next step.
  if (animation.name_prefix() != emoji->prefix) sprite->set_sprite_name(std::nullopt);
  sprite->set_atlas(table->atlas());
  animation.set_loop(true);
  animation.set_name_prefix(emoji->prefix);
  animation.set_frames_per_second(emoji->fps);
  Reveal();
}

void EmojiSymbol::Hide() {
  name.clear();
  SpriteSymbol::Hide();
}

std::string EmojiSymbol::ToString() const {
  return fmt::format("[EmojiSymbol]:name:{}   scale:{}   Size:{}", name, scale, size);
}

}  // namespace tz
