/*
 * Shows the part of an input text that fits its label, and draws the caret and selection over it.
 * Show lays out the full text in whole_ to decide what fits, then the visible part in layout_,
 * from which the caret and selection areas are read. first_ outlives each call, so the view
 * scrolls from where it was. Positions passed in count from the start of the full text, and Show
 * must have run before areas are asked for.
 */
#include "engine/ui/controls/input_display.h"

#include <algorithm>

#include "base/utf.h"
#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(InputCaret, "Engine.InputCaret") {}

InputCaret& InputCaret::For(const Text& label) {
  // A caret already among the direct children is reused, so repeated calls do not pile up objects.
  for (const Transform* const child : label.transform().children()) {
    if (const Handle<InputCaret> found = child->GetComponent<InputCaret>()) return *found;
  }
  GameObject& object = GameObject::Create("Caret");
  object.set_layer(label.game_object().layer());
  auto& caret = object.AddComponent<InputCaret>();
  // Otherwise the caret could take pointer hits meant for what lies beneath it.
  caret.set_raycast_target(false);
  caret.transform().SetParent(label.transform(), false);
  caret.rect_transform().SetAnchors(label.rect_transform().pivot(), label.rect_transform().pivot());
  return caret;
}

void InputCaret::set_areas(std::span<const Rect> areas) {
  // Equal areas leave the mesh alone, so this can be called often at little cost.
  if (std::ranges::equal(areas_, areas)) return;
  areas_.assign(areas.begin(), areas.end());
  SetVerticesDirty();
}

void InputCaret::OnPopulateMesh(UiMesh& mesh) {
  for (const Rect& area : areas_) mesh.AddQuad(area, Color32::From(color()));
}

void InputDisplay::Show(Text& label, const std::u16string& text, size_t caret, bool multi_line) {
  // What a player types is never markup.
  label.set_support_rich_text(false);
  label.set_horizontal_overflow(multi_line ? HorizontalWrapMode::Wrap
                                           : HorizontalWrapMode::Overflow);
  TextLayout::Settings settings = label.layout_settings();
  // Text outside the label still needs cursor positions, as the fitting below measures it.
  settings.truncates = false;
  whole_.Generate(base::ToUtf8(text), settings);

  // The view may start no later than the caret, even when the caret has jumped back.
  first_ = std::min(first_, caret);
  const size_t end = multi_line ? FitLines(caret, settings.area.height)
                                : FitLine(text, caret, settings.area.width);
  std::string shown = base::ToUtf8(text.substr(first_, end - first_));
  layout_.Generate(shown, settings);
  // The string is moved away here, so layout_ has to be generated first.
  label.set_text(std::move(shown));
}

// Both settle first_ and answer the end of the part shown. It scrolls no further than it must.
size_t InputDisplay::FitLine(const std::u16string& text, size_t caret, float width) {
  // With characters 10 wide and a width of 50, a caret at the end of 8 moves first_ from 0 to 3.
  // When two are then deleted, first_ goes back to 1, so that the freed room is filled.
  const auto fits = [&](size_t from, size_t to) {
    return whole_.CursorAt(to).x - whole_.CursorAt(from).x <= width;
  };
  while (first_ < caret && !fits(first_, caret)) ++first_;
  while (first_ > 0 && fits(first_ - 1, text.size())) --first_;
  // Starting on the second half of a surrogate pair would cut a character in two.
  if (first_ < caret && base::IsLowSurrogate(text[first_])) ++first_;
  size_t end = caret;
  while (end < text.size() && fits(first_, end + 1)) ++end;
  return end;
}

size_t InputDisplay::FitLines(size_t caret, float height) {
  const std::span<const TextLayout::Line> lines = whole_.lines();
  const auto fits = [&](size_t from, size_t to) {
    return lines[from].top - lines[to].top + lines[to].height <= height;
  };
  size_t first = whole_.LineOf(first_);
  size_t last = whole_.LineOf(caret);
  while (first < last && !fits(first, last)) ++first;
  while (first > 0 && fits(first - 1, lines.size() - 1)) --first;
  while (last + 1 < lines.size() && fits(first, last + 1)) ++last;
  // The view starts at a line start, so the wrapping of the shown part can match that of the full
  // text.
  first_ = lines[first].start;
  if (last + 1 == lines.size()) return whole_.characters().size();

  // A closing line feed would show as one more line.
  const size_t end = lines[last + 1].start;
  return end > caret && whole_.characters()[end - 1].width == 0 ? end - 1 : end;
}

size_t InputDisplay::PositionLinesAway(size_t position, int lines) const {
  const int line = static_cast<int>(whole_.LineOf(position)) + lines;
  // Moving above the first line goes to the start of the text, and below the last to its end. In
  // between, the horizontal position is kept.
  if (line < 0) return 0;
  if (line >= std::ssize(whole_.lines())) return whole_.characters().size();
  return whole_.IndexNear({whole_.CursorAt(position).x, whole_.lines()[line].baseline});
}

size_t InputDisplay::Shown(size_t position) const {
  // The inner minimum keeps the unsigned subtraction from wrapping. With first_ at 3 and 6
  // characters shown, 2 gives 0, 5 gives 2 and 20 gives 6.
  return std::min(position - std::min(position, first_), layout_.characters().size());
}

Rect InputDisplay::CaretArea(size_t position) const {
  constexpr float kWidth = 2;
  const Vector2 top = layout_.CursorAt(Shown(position));
  const float height = layout_.lines()[layout_.LineOf(Shown(position))].height;
  // Centred on the cursor: at x 50 it spans 49 to 51. The cursor marks the top, so the rectangle
  // starts one line height lower.
  return {top.x - kWidth / 2, top.y - height, kWidth, height};
}

std::vector<Rect> InputDisplay::SelectionAreas(size_t start, size_t end) const {
  std::vector<Rect> areas;
  // Each character gets its own rectangle. Ends outside the shown part are cut to it, and an empty
  // or reversed selection gives none.
  for (size_t i = Shown(start); i < Shown(end); ++i) {
    const auto& [cursor, width] = layout_.characters()[i];
    const float height = layout_.lines()[layout_.LineOf(i)].height;
    areas.push_back({cursor.x, cursor.y - height, width, height});
  }
  return areas;
}

}  // namespace engine
