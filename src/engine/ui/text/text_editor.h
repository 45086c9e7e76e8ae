#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// A text with a caret and a selection, which reaches from the anchor to the caret. Positions count
// UTF-16 units and never split a surrogate pair.
class TextEditor {
 public:
  const std::u16string& text() const { return text_; }

  size_t caret() const { return caret_; }
  size_t selection_start() const { return std::min(anchor_, caret_); }
  size_t selection_end() const { return std::max(anchor_, caret_); }
  bool has_selection() const { return anchor_ != caret_; }
  std::u16string selection() const;

  // The positions one character from the caret.
  size_t Before() const;
  size_t After() const;

  void MoveTo(size_t position, bool extend_selection);
  void SelectAll();

  // In place of the selection. Takes as much as keeps the whole within `limit` units.
  void Insert(std::u16string_view inserted, size_t limit);

  // The selection, or without one what lies between the caret and `position`.
  void EraseTo(size_t position);

 private:
  std::u16string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
};

}  // namespace engine
