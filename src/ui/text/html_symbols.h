#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text/text_layout.h"
#include "ui/controls/c_sprite.h"
#include "ui/text/html_util.h"

namespace tz {

class CSpriteAnimation;

// Where images and emoji stand within their line.
enum class SymbolAlign { Bottom, Center, Top };
ENUM_NAMES(SymbolAlign, Bottom, Center, Top);

// What a rich label keeps for one tag of its markup. Hidden symbols are kept for the next markup.
// What only images and emoji have is empty or zero for a link.
class HtmlSymbol : public std::enable_shared_from_this<HtmlSymbol> {
 public:
  explicit HtmlSymbol(HtmlType type) : type(type) {}
  virtual ~HtmlSymbol() = default;

  virtual void Take(const HtmlTag& tag) = 0;  // what the tag says, for Show
  virtual void Show() {}
  virtual void Hide() = 0;
  virtual void Dispose() = 0;  // lets go of what it drew with, as its label goes
  virtual void AdjustPosition(SymbolAlign /*align*/) {}

  // The layout has a character at `start_index`.
  virtual void Place(const engine::TextLayout& layout, SymbolAlign align) = 0;
  virtual std::string ToString() const = 0;

  // As of the last placement: the height of its (first) line, in the label's local units.
  float line_height() const { return line_height_; }
  virtual float self_height() const { return 0; }
  virtual engine::Vector3 local_position() const { return {}; }

  const HtmlType type;
  int size = 0;
  size_t start_index = 0;  // into the label's text, in UTF-16 units

 protected:
  float line_height_ = 0;
};

class LinkSymbol : public HtmlSymbol {
 public:
  LinkSymbol() : HtmlSymbol(HtmlType::Link) {}

  void Take(const HtmlTag& tag) override;
  void Hide() override;
  void Dispose() override;
  void Place(const engine::TextLayout& layout, SymbolAlign align) override;
  std::string ToString() const override;

  std::string link_str;
  std::string content;
  std::vector<engine::Rect> link_rects;  // one for each line, in the label's space
};

// A symbol that shows a sprite over a blank in the text.
class SpriteSymbol : public HtmlSymbol {
 public:
  using HtmlSymbol::HtmlSymbol;

  void CreateSprite(engine::GameObject& label);
  void Hide() override;
  void Dispose() override { sprite = nullptr; }
  void Place(const engine::TextLayout& layout, SymbolAlign align) override;
  void AdjustPosition(SymbolAlign align) override;

  engine::Vector3 local_position() const override { return {foot_, 0}; }
  float self_height() const override { return sprite ? sprite->height() : 0; }

  float scale = 1;
  engine::Handle<CSprite> sprite;

 protected:
  void Reveal();

 private:
  void AdjustPosition();

  SymbolAlign align_ = SymbolAlign::Bottom;
  engine::Vector2 foot_;  // the middle of the blank, at the bottom of its line
};

class ImageSymbol : public SpriteSymbol {
 public:
  ImageSymbol() : SpriteSymbol(HtmlType::Image) {}

  void AddClick(StringDelegate handler) { on_click_ = std::move(handler); }
  void Take(const HtmlTag& tag) override;
  void Show() override;
  void Hide() override;
  void Dispose() override;
  std::string ToString() const override;

  std::string src;
  std::string click;

 private:
  StringDelegate on_click_;
};

class EmojiSymbol : public SpriteSymbol {
 public:
  static constexpr char EMOJI_TEMPLATE[] = "EMoji.CEmoji";

  EmojiSymbol() : SpriteSymbol(HtmlType::Emoji) {}

  void Take(const HtmlTag& tag) override;
  void Show() override;
  void Hide() override;
  std::string ToString() const override;

  CSpriteAnimation& sprite_animation() const;  // added on first need

  std::string name;

 private:
  void OnTableLoaded(const ItemVo& item);
};

}  // namespace tz
