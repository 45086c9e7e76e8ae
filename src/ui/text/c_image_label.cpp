/*
 * Lays out a text as a row of sprites, one for each place where a key of the font starts. A new
 * text or font goes through RefreshLabel, which hides the old symbols, appends new ones while
 * measuring them, and then positions the row; a new alignment or gap only repositions it. Symbols
 * move between sprites_ and sprite_pool_ instead of being destroyed.
 */
#include "ui/text/c_image_label.h"

#include "base/utf.h"
#include "engine/object/type_builder.h"
#include "ui/core/game_ui_util.h"

namespace tz {

ENGINE_TYPE(CImageLabel, "CImageLabel") {
  type.Field<&CImageLabel::font_, &CImageLabel::set_font>("Font", "_font");
  type.Field<&CImageLabel::space_, &CImageLabel::set_space>("Space", "_space");
  type.Field<&CImageLabel::align_, &CImageLabel::set_align>("Align", "_align");
  type.Field<&CImageLabel::text_, &CImageLabel::set_text>("Text", "_text");
  // Declared so that a copy of the label takes over the copies of its symbols.
  type.Field<&CImageLabel::sprites_>("Sprites", "_sprites");
  type.Field<&CImageLabel::sprite_pool_>("SpritePool", "_spritePool");
}

void CImageLabel::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  RefreshLabel();
}

void CImageLabel::set_font(engine::Handle<CFont> font) {
  if (font == font_) return;
  font_ = std::move(font);
  RefreshLabel();
}

void CImageLabel::set_align(AlignType align) {
  if (std::exchange(align_, align) != align) Reposition();
}

void CImageLabel::set_space(float space) {
  if (std::exchange(space_, space) != space) Reposition();
}

void CImageLabel::Update() {
  // Loading fields only sets the flag, so the symbols are built here, on the next update.
  if (changed_) RefreshLabel();
}

void CImageLabel::RefreshLabel() {
  changed_ = false;
  if (!font_ || game_object().is_template()) return;
  font_->CheckSymbols();
  total_length_ = 0;
  HideSymbols();
  if (text_.empty()) return;

  // A match moves on by one character only, however long its key is.
  const std::string text = text_;
  // With the keys "10" and "0", the text "10" shows both sprites: the first match moves on only to
  // the "0".
  for (std::string_view rest = text; !rest.empty(); base::TakeCodePoint(rest)) {
    if (static_cast<unsigned char>(rest.front()) < ' ') continue;
    if (auto sprite_name = font_->MatchStart(rest)) AppendSymbol(std::move(*sprite_name));
  }
  // Each symbol added a gap after itself, and the last one has no neighbour.
  total_length_ -= space_;
  Reposition();
}

void CImageLabel::HideSymbols() {
  // Taking from the back leaves the first symbol on top of the pool, so it is the first to be
  // reused.
  while (!sprites_.empty()) {
    const engine::Handle<CSprite> symbol = std::move(sprites_.back());
    sprites_.pop_back();
    if (!symbol) continue;
    sprite_pool_.push_back(symbol);
    symbol->set_enabled(false);
  }
}

void CImageLabel::AppendSymbol(std::string sprite_name) {
  CSprite& symbol = TakeSymbol();
  sprites_.emplace_back(symbol);
  symbol.set_enabled(true);
  symbol.set_atlas(font_->atlas());
  symbol.set_sprite_name(std::move(sprite_name));
  // The native size depends on the sprite, so the atlas and name are set before it and the width
  // is read after it.
  symbol.SetNativeSize();

  last_width_ = symbol.width();
  if (sprites_.size() == 1) first_width_ = last_width_;
  total_length_ += last_width_ + space_;
}

CSprite& CImageLabel::TakeSymbol() {
  while (!sprite_pool_.empty()) {
    CSprite* const pooled = sprite_pool_.back().get();
    sprite_pool_.pop_back();
    // A handle whose sprite is gone is dropped and the next one tried.
    if (pooled) return *pooled;
  }
  engine::RectTransform& rect = GameUIUtil::CreateSceneObject(game_object(), "Symbol");
  rect.game_object().set_layer(game_object().layer());
  // Anchoring at the middle of the left edge makes x a distance from that edge, as FirstCenter
  // counts it.
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  CSprite& symbol = rect.game_object().AddComponent<CSprite>();
  symbol.set_raycast_target(false);
  return symbol;
}

float CImageLabel::FirstCenter() const {
  const float width = rect_transform().rect().width;
  switch (align_) {
    case AlignType::Left:
      return first_width_ / 2;
    case AlignType::Center:
      // In a width of 100, symbols of 10, 20 and 10 with gaps of 5 total 50, so the first centre
      // is (100 - 50 + 10) / 2 = 30. Reposition then puts the others at 50 and 70.
      return (width - total_length_ + first_width_) / 2;
    case AlignType::Right:
      return width - total_length_ + last_width_ / 2;  // screens are laid out for the last's width
  }
  return 0;
}

void CImageLabel::Reposition() {
  float x = FirstCenter();
  const CSprite* previous = nullptr;
  for (size_t i = 0; i < sprites_.size(); ++i) {
    const CSprite* const symbol = sprites_[i].get();
    // A missing symbol takes no room, so its neighbours close up.
    if (!symbol) continue;
    if (previous) x += (previous->width() + symbol->width()) / 2 + space_;
    symbol->rect_transform().set_anchored_position_3d({x, 0, 0});
    previous = symbol;
  }
}

}  // namespace tz
