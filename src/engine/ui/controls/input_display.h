#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/text.h"

namespace engine {

// Draws an input field's caret or selection, as a child of its text.
class InputCaret : public Graphic {
  ENGINE_OBJECT(InputCaret, Graphic)

 public:
  // The one the text has, as it does in a copy of a field, or a new one.
  static InputCaret& For(const Text& label);

  void set_areas(std::span<const Rect> areas);

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  std::vector<Rect> areas_;
};

// Shows, in a Text, the part of an edited text that fits it and holds the caret. Positions count
// UTF-16 units of the whole text; areas are in the Text's local space.
class InputDisplay {
 public:
  void Show(Text& label, const std::u16string& text, size_t caret, bool multi_line);

  size_t PositionNear(Vector2 local) const { return first_ + layout_.IndexNear(local); }
  size_t PositionLinesAway(size_t position, int lines) const;  // downward

  Rect CaretArea(size_t position) const;
  std::vector<Rect> SelectionAreas(size_t start, size_t end) const;

 private:
  size_t FitLine(const std::u16string& text, size_t caret, float width);
  size_t FitLines(size_t caret, float height);
  size_t Shown(size_t position) const;

  TextLayout whole_;
  TextLayout layout_;  // of the part shown
  size_t first_ = 0;
};

}  // namespace engine
