/*
 * Edits a UTF-16 string through a caret and an anchor. MoveTo snaps the caret to a character
 * boundary, and the edits are built on it: Insert first erases the selection, and EraseTo first
 * makes one if there is none.
 */
#include "engine/ui/text/text_editor.h"

#include "base/utf.h"

namespace engine {
namespace {

// The nearest character boundary at or before `position`.
size_t Boundary(std::u16string_view text, size_t position) {
  if (position >= text.size()) return text.size();
  return position > 0 && base::IsLowSurrogate(text[position]) ? position - 1 : position;
}

}  // namespace

std::u16string TextEditor::selection() const {
  return text_.substr(selection_start(), selection_end() - selection_start());
}

size_t TextEditor::Before() const { return caret_ == 0 ? 0 : Boundary(text_, caret_ - 1); }

size_t TextEditor::After() const {
  const size_t next = Boundary(text_, caret_ + 1);
  // Before a surrogate pair one unit ahead snaps back to the caret, so the step is two: from 0 to
  // 2.
  return next > caret_ ? next : Boundary(text_, caret_ + 2);
}

void TextEditor::MoveTo(size_t position, bool extend_selection) {
  caret_ = Boundary(text_, position);
  if (!extend_selection) anchor_ = caret_;
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void TextEditor::Insert(std::u16string_view inserted, size_t limit) {
  EraseTo(caret_);
  // A text already over the limit leaves no room, where a plain subtraction would wrap round.
  const size_t room = limit - std::min(limit, text_.size());
  inserted = inserted.substr(0, Boundary(inserted, room));
  text_.insert(caret_, inserted);
  MoveTo(caret_ + inserted.size(), false);
}

void TextEditor::EraseTo(size_t position) {
  if (!has_selection()) MoveTo(position, true);
  text_.erase(selection_start(), selection_end() - selection_start());
  MoveTo(selection_start(), false);
}

}  // namespace engine
