/*
 * Ties a text's fields to its layout and mesh. Building the mesh lays the text out in the current
 * rectangle, keeps that layout for later queries, and adds the glyph quads at the canvas's scale.
 * Measuring goes through a separate scratch layout, so asking for a preferred size leaves the kept
 * one as it was.
 */
#include "engine/ui/text/text.h"

#include <algorithm>

#include "base/process_state.h"
#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

struct Measuring {
  TextLayout layout;
};

}  // namespace

ENGINE_TYPE(Text, "Engine.Text") {
  type.Field<&Self::text_, &Self::set_text>("text");
  type.Field<&Self::font_size_, &Self::set_font_size>("fontSize");
  type.Field<&Self::font_style_, &Self::set_font_style>("fontStyle");
  type.Field<&Self::alignment_, &Self::set_alignment>("alignment");
  type.Field<&Self::line_spacing_, &Self::set_line_spacing>("lineSpacing");
  type.Field<&Self::support_rich_text_, &Self::set_support_rich_text>("supportRichText");
  type.Field<&Self::horizontal_overflow_, &Self::set_horizontal_overflow>("horizontalOverflow");
  type.Field<&Self::vertical_overflow_, &Self::set_vertical_overflow>("verticalOverflow");
}

TextLayout::Settings Text::layout_settings() const {
  const bool both = font_style_ == FontStyle::BoldAndItalic;
  return {.area = rect_transform().rect(),
          .style = {.size = std::clamp(font_size_, 1, TextStyle::kMaxSize),
                    .bold = both || font_style_ == FontStyle::Bold,
                    .italic = both || font_style_ == FontStyle::Italic},
          .alignment = alignment_,
          .line_spacing = line_spacing_ > 0 ? std::min(line_spacing_, 100.0f) : 0,
          .rich = support_rich_text_,
          .wraps = horizontal_overflow_ == HorizontalWrapMode::Wrap,
          .truncates = vertical_overflow_ == VerticalWrapMode::Truncate};
}

Vector2 Text::MeasureText(bool may_wrap) const {
  TextLayout::Settings settings = layout_settings();
  // This can turn wrapping off but never on: a text set to overflow is measured unwrapped for its
  // height too.
  settings.wraps &= may_wrap;
  // Otherwise the height would be cut to the present rectangle and could never ask for more.
  settings.truncates = false;
  // Shared by all texts, so the next measurement overwrites it; take what is needed before then.
  TextLayout& scratch = base::ProcessState<Measuring>::Get().layout;
  scratch.Generate(text_, settings);
  return scratch.size();
}

float Text::preferred_width() const { return std::ceil(MeasureText(false).x); }
float Text::preferred_height() const { return std::ceil(MeasureText(true).y); }

LayoutSize Text::Measure(Axis axis) {
  // The preferred height depends on the rectangle's current width, so the width has to be settled
  // first.
  return {.min = 0, .preferred = axis == Axis::Horizontal ? preferred_width() : preferred_height()};
}

Handle<Texture> Text::main_texture() const { return GlyphAtlas::Get().texture(); }

float Text::PixelsPerUnit() const {
  const Handle<Canvas> nearest = canvas();
  return nearest ? nearest->scale_factor() : 1;
}

void Text::OnPopulateMesh(UiMesh& mesh) {
  // Kept so that OnCanvasScaleChanged can tell whether the glyphs still match the screen.
  built_pixels_per_unit_ = PixelsPerUnit();
  layout_.Generate(text_, layout_settings());
  layout_.AddGlyphs(mesh, color(), built_pixels_per_unit_);
}

void Text::OnCanvasScaleChanged() {
  // The layout is in local units and doesn't depend on the scale, so the vertices alone are
  // rebuilt.
  if (PixelsPerUnit() != built_pixels_per_unit_) SetVerticesDirty();
}

}  // namespace engine
