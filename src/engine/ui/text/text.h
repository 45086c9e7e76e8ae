#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic);

enum class HorizontalWrapMode { Wrap, Overflow };
ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow);

enum class VerticalWrapMode { Truncate, Overflow };
ENUM_NAMES(VerticalWrapMode, Truncate, Overflow);

// Shows a text, with the tags of text_markup.h when it supports rich text.
class Text : public Graphic, public LayoutSource {
  ENGINE_OBJECT(Text, Graphic)

 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { Change(text_, std::move(text)); }

  // Drawn as at least 1 and at most TextStyle::kMaxSize.
  int font_size() const { return font_size_; }
  void set_font_size(int size) { Change(font_size_, size); }
  void set_font_style(FontStyle style) { Change(font_style_, style); }
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment alignment) { Change(alignment_, alignment); }
  void set_line_spacing(float spacing) { Change(line_spacing_, spacing); }
  bool support_rich_text() const { return support_rich_text_; }
  void set_support_rich_text(bool support) { Change(support_rich_text_, support); }
  void set_horizontal_overflow(HorizontalWrapMode mode) { Change(horizontal_overflow_, mode); }
  void set_vertical_overflow(VerticalWrapMode mode) { Change(vertical_overflow_, mode); }

  // The characters and lines as of the last mesh, in local units.
  const TextLayout& layout() const { return layout_; }

  // How it would lay out a text now.
  TextLayout::Settings layout_settings() const;

  float preferred_width() const;   // without wrapping
  float preferred_height() const;  // at the current width

  Handle<Texture> main_texture() const override;
  LayoutSize Measure(Axis axis) override;

 protected:
  // Marks nothing dirty.
  void StoreText(std::string text) { text_ = std::move(text); }

  void OnPopulateMesh(UiMesh& mesh) override;
  void OnCanvasScaleChanged() override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetLayoutDirty();
    SetVerticesDirty();
  }

  float PixelsPerUnit() const;
  Vector2 MeasureText(bool may_wrap) const;

  std::string text_;
  int font_size_ = 14;
  FontStyle font_style_ = FontStyle::Normal;
  Alignment alignment_ = Alignment::UpperLeft;
  float line_spacing_ = 1;
  bool support_rich_text_ = true;
  HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_overflow_ = VerticalWrapMode::Truncate;

  TextLayout layout_;
  float built_pixels_per_unit_ = 1;
};

}  // namespace engine
