#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "ui/controls/c_sprite.h"
#include "ui/text/c_font.h"

namespace tz {

enum class AlignType { Left, Center, Right };
ENUM_NAMES(AlignType, Left, Center, Right);

// Draws a text as a row of an image font's sprites, which are its children and are reused.
class CImageLabel : public engine::UiComponent {
  ENGINE_OBJECT(CImageLabel, engine::UiComponent)

 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  void set_font(engine::Handle<CFont> font);
  void set_align(AlignType align);

  // Moves the symbols, but leaves total_length() as it was measured.
  void set_space(float space);

  float total_length() const { return total_length_; }  // of the row, gaps included
  const std::vector<engine::Handle<CSprite>>& sprites() const { return sprites_; }

  void RefreshLabel();

  void OnFieldsLoaded() override { changed_ = true; }

 protected:
  void Update() override;

 private:
  void HideSymbols();
  void AppendSymbol(std::string sprite_name);
  CSprite& TakeSymbol();
  float FirstCenter() const;
  void Reposition();

  engine::Handle<CFont> font_;
  float space_ = 0;
  AlignType align_ = AlignType::Left;
  std::string text_;
  std::vector<engine::Handle<CSprite>> sprites_;
  std::vector<engine::Handle<CSprite>> sprite_pool_;
  bool changed_ = false;
  float total_length_ = 0;
  float first_width_ = 0;
  float last_width_ = 0;
};

}  // namespace tz
