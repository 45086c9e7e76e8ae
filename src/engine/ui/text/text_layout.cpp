/*
 * Turns a text into placed characters and lines, and those into quads. Generate reads the markup
 * into units, measures them, breaks them into lines and then places the lines, each step using
 * what the one before it left in the shared vectors. Units and characters share their indices,
 * which is what lets a caret position, a tag and a glyph be found from one number. The queries and
 * AddGlyphs read the finished result, so they describe the last Generate.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

using Kind = StyledUnit::Kind;

constexpr float kSlack = 0.01f;  // so that a text fits the size it was measured at
constexpr float kItalicSlant = 0.2f;
constexpr char32_t kWideSpace = U'\u3000';

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Control characters, zero-width marks, variation selectors and the byte order mark. They get no
// width and no glyph, where the font might show its box. The 0 that stands in tags and trailers
// counts among them.
bool IsInvisible(char32_t c) {
  return c < ' ' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// The scripts that are written without spaces, and their punctuation.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x1F000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…,.!?:;)]";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
  // No break comes before a space, so spaces stay at the end of the line they follow. This has to
  // be asked first, or a run of spaces could be split by the next test.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  return (IsWide(before) || IsWide(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
         kNeverLast.find(before) == kNeverLast.npos;
}

float AdvanceOf(const StyledUnit& unit, Font& font) {
  const auto size = static_cast<float>(unit.style.size);
  // A fixed four spaces, not a stop at a column.
  if (unit.character == '\t') return 4 * font.GlyphOf(' ').advance * size;
  if (unit.character == kWideSpace) return size;
  if (IsInvisible(unit.character)) return 0;
  return (font.GlyphOf(unit.character).advance + (unit.style.bold ? Font::kBoldGrowth : 0)) * size;
}

}  // namespace

void TextLayout::Generate(std::string_view text, const Settings& settings) {
  ReadMarkup(text, settings.style, settings.rich, units_);
  MeasureCharacters();
  BreakLines(settings);
  PlaceLines(settings);
}

void TextLayout::MeasureCharacters() {
  Font& font = Font::Get();
  characters_.clear();
  for (const StyledUnit& unit : units_) characters_.push_back({{}, AdvanceOf(unit, font)});
}

// Opening tags go with the character after them, closing tags with the one before.
void TextLayout::BreakLines(const Settings& settings) {
  // Even an empty text has one line, on which LineOf and CursorAt rely.
  lines_.assign(1, Line{});
  const auto start_line = [this](size_t index) { lines_.push_back({static_cast<int>(index)}); };

  float width = 0;        // of the line so far
  size_t next = 0;        // where the coming character begins, with its tags
  size_t last_break = 0;  // the latest place in this line where it may end, or 0
  float width_at_break = 0;
  char32_t previous = 0;
  for (size_t i = 0; i < units_.size(); ++i) {
    const StyledUnit& unit = units_[i];
    // A closing tag or second surrogate right after a character moves the break place past itself.
    // An opening tag doesn't, so a break there falls before it.
    if (unit.kind == Kind::kTrailer && next == i) ++next;
    if (unit.kind != Kind::kCharacter) continue;

    if (unit.character == '\n') {
      // The newline stays in the line it ends, as a character without width.
      start_line(i + 1);
      width = 0;
      last_break = 0;
    } else if (settings.wraps && width > 0) {
      if (MayBreakBetween(previous, unit.character)) {
        last_break = next;
        width_at_break = width;
      }
      const float room = settings.area.width + kSlack - characters_[i].width;
      const bool may_hang = IsSpace(unit.character) || characters_[i].width == 0;
      // May run twice: once to move the last word down, and again if that word is itself too long.
      // With characters 10 wide in an area of 50, "ab cdefgh" breaks before c when e arrives,
      // leaving a width of 20, and then before h, where no break place is left.
      while (!may_hang && width > 0 && width > room) {
        start_line(last_break ? last_break : next);
        width = last_break ? width - width_at_break : 0;
        last_break = 0;
      }
    }
    width += characters_[i].width;
    previous = unit.character;
    next = i + 1;
  }
}

void TextLayout::PlaceLines(const Settings& settings) {
  const Font& font = Font::Get();
  const Vector2 share = LeadingShare(settings.alignment);
  size_ = {};

  // Tops count down from 0 until the height of the whole is known.
  float top = 0;
  for (size_t index = 0; index < lines_.size(); ++index) {
    Line& line = lines_[index];
    int largest = 0;
    float pen = 0;
    for (size_t i = line.start; i < EndOf(index); ++i) {
      // For now relative to the line's left edge; the last loop adds the line's position.
      characters_[i].cursor.x = pen;
      pen += characters_[i].width;
      if (units_[i].kind != Kind::kCharacter) continue;
      largest = std::max(largest, units_[i].style.size);
      // Spaces at the end move the pen but not the width, so they don't disturb centred or
      // right-aligned lines.
      if (characters_[i].width > 0 && !IsSpace(units_[i].character)) line.width = pen;
    }
    if (index + 1 == lines_.size()) line.width = pen;  // spaces hang only where a line is broken

    const auto font_size = static_cast<float>(largest > 0 ? largest : settings.style.size);
    line.top = top;
    line.height = font_size * font.line_height();
    line.baseline = top - font_size * font.ascent();
    line.left = settings.area.x + (settings.area.width - line.width) * share.x;
    // The top is negative, so this is the height down to this line's bottom. With lines of 16 in
    // an area of 40, the third reaches 16 + 32 = 48 and is dropped with all that follow.
    if (settings.truncates && index > 0 && line.height - top > settings.area.height + kSlack) {
      // The units keep their full number, so loops over a line must end at EndOf and not at the
      // end of the units.
      characters_.resize(line.start);
      lines_.resize(index);
      break;
    }
    size_ = {std::max(size_.x, line.width), line.height - top};
    // Spacing stretches the step between lines but not the last line: two lines of 20 at 1.5 take
    // 30 + 20 = 50.
    top -= line.height * settings.line_spacing;
  }

  // Moves the whole block: in an area from -50 to 50, a text 40 high with a share of 0.5 has its
  // top at 50 - 30 = 20.
  const float shift = settings.area.y_max() - (settings.area.height - size_.y) * share.y;
  for (size_t index = 0; index < lines_.size(); ++index) {
    Line& line = lines_[index];
    line.top += shift;
    line.baseline += shift;
    for (size_t i = line.start; i < EndOf(index); ++i) {
      characters_[i].cursor += Vector2(line.left, line.top);
    }
  }
}

size_t TextLayout::EndOf(size_t line) const {
  return line + 1 < lines_.size() ? lines_[line + 1].start : characters_.size();
}

size_t TextLayout::LineOf(size_t index) const {
  // Finds the last line that starts at or before the index. The first starts at 0, so there is
  // always one to step back to.
  const auto after = std::ranges::upper_bound(lines_, static_cast<int>(index), {}, &Line::start);
  return static_cast<size_t>(after - lines_.begin()) - 1;
}

Vector2 TextLayout::CursorAt(size_t index) const {
  if (index < characters_.size()) return characters_[index].cursor;
  return {lines_.back().left + lines_.back().width, lines_.back().top};
}

size_t TextLayout::IndexNear(Vector2 point) const {
  size_t line = 0;
  while (line + 1 < lines_.size() && point.y < lines_[line + 1].top) ++line;
  size_t last = lines_[line].start;
  for (size_t i = last; i < EndOf(line); ++i) {
    if (units_[i].kind != Kind::kCharacter) continue;
    if (point.x < characters_[i].cursor.x + characters_[i].width / 2) return i;
    last = i;
  }
  // Right of a broken line this gives its last character, since the index after it belongs to the
  // next line.
  return line + 1 < lines_.size() ? last : characters_.size();
}

void TextLayout::AddGlyphs(UiMesh& mesh, Color color, float pixels_per_unit) const {
  Font& font = Font::Get();
  GlyphAtlas& atlas = GlyphAtlas::Get();
  // Rounds to whole screen pixels: at 1.5 pixels a unit, 10.3 units are 15.45 pixels, which become
  // 15, or 10 units.
  const auto snap = [&](float units) {
    return std::round(units * pixels_per_unit) / pixels_per_unit;
  };
  const Color32 own_color = Color32::From(color);

  for (size_t line = 0; line < lines_.size(); ++line) {
    const float baseline = snap(lines_[line].baseline);
    for (size_t i = lines_[line].start; i < EndOf(line); ++i) {
      const auto& [character, kind, style] = units_[i];
      if (characters_[i].width == 0 || IsSpace(character) || character == kWideSpace) continue;
      if (mesh.vertices().size() >= UiMesh::kMaxVertices) return;
      const float size = snap(static_cast<float>(style.size));
      const auto picture =
          atlas.Find(font.GlyphOf(character).index, size * pixels_per_unit, style.bold);
      if (!picture) continue;

      const Vector2 pen{snap(characters_[i].cursor.x), baseline};
      // A tag's colour replaces the text's own but keeps its alpha, so the whole text fades
      // together.
      const Color32 paint =
          style.color ? *style.color * Color32{255, 255, 255, own_color.a} : own_color;
      mesh.AddQuad(Rect::MinMax(pen + picture->area.min() * size, pen + picture->area.max() * size),
                   paint, picture->uv);
      if (!style.italic) continue;
      // The last four vertices are the quad just added. A corner 10 units above the baseline moves
      // 2 to the right, and one below it moves left.
      for (UiVertex& corner : mesh.vertices().last(4)) {
        corner.position.x += (corner.position.y - baseline) * kItalicSlant;
      }
    }
  }
}

}  // namespace engine
