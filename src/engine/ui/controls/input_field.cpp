/*
 * Filters, edits and displays the text of a field while it has the focus. Keys, typed text and
 * pointer events change editor_, the working copy in UTF-16. Commit then turns it into the UTF-8
 * text_, redraws and tells the listeners if the text differs. Text from outside enters through
 * InsertFiltered, so a setting that changes the filter has to run the text through it again. An
 * unfinished composition stays out of editor_ and is mixed in by ShowText for display, so
 * positions on display match the editor's while there is no composition.
 */
#include "engine/ui/controls/input_field.h"

#include "base/utf.h"
#include "engine/device/device.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_geometry.h"

namespace engine {
namespace {

// A full period: the caret shows for the first 0.55 seconds and is hidden for the rest.
constexpr float kBlinkSeconds = 1.1f;
constexpr Color kSelectionColor{0.66f, 0.81f, 1, 0.5f};

}  // namespace

ENGINE_TYPE(InputField, "Engine.InputField") {
  type.Field<&Self::text_, &Self::set_text>("text");
  type.Field<&Self::text_component_, &Self::set_text_component>("textComponent");
  type.Field<&Self::placeholder_, &Self::set_placeholder>("placeholder");
  type.Field<&Self::character_limit_, &Self::set_character_limit>("characterLimit");
  type.Field<&Self::content_type_, &Self::set_content_type>("contentType");
  type.Field<&Self::line_type_, &Self::set_line_type>("lineType");
  type.Field<&Self::read_only_>("readOnly");
}

void InputField::set_text(std::string text) {
  if (text == text_) return;
  // Replace leaves text_ alone, so Commit can still compare the old text with the filtered one. An
  // IntegerNumber field that holds "12" and is given "12a" ends up with "12" again and raises no
  // event.
  Replace(text);
  Commit();
}

void InputField::set_text_component(Handle<Text> label) {
  text_component_ = std::move(label);
  // The caret is a child of the old label. It is emptied and forgotten here, so that ShowCaret
  // looks up the one of the new label.
  if (caret_) std::exchange(caret_, nullptr)->set_areas({});
  ShowText();
}

void InputField::set_placeholder(Handle<Graphic> placeholder) {
  placeholder_ = std::move(placeholder);
  ShowText();
}

void InputField::set_character_limit(int limit) {
  character_limit_ = limit;
  Refilter();
}

void InputField::set_content_type(ContentType type) {
  content_type_ = type;
  Refilter();
}

void InputField::set_line_type(LineType type) {
  line_type_ = type;
  Refilter();
}

void InputField::set_caret_position(int position) {
  editor_.MoveTo(static_cast<size_t>(std::max(position, 0)), false);
  ShowText();
}

// Filters the loaded text without Commit, so loading raises no change event. OnEnable does the
// drawing.
void InputField::OnFieldsLoaded() {
  Replace(text_);
  text_ = base::ToUtf8(editor_.text());
}

bool InputField::Allows(char16_t unit) const {
  const std::u16string& text = editor_.text();
  const bool digit = unit >= '0' && unit <= '9';
  if (content_type_ == ContentType::Alphanumeric) {
    return digit || (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
  }
  if (content_type_ != ContentType::IntegerNumber && content_type_ != ContentType::DecimalNumber) {
    // Control characters such as tabs and carriage returns are dropped, so a pasted "\r\n" arrives
    // as "\n", and that passes in MultiLineNewline alone.
    return unit == '\n' ? line_type_ == LineType::MultiLineNewline : unit >= ' ' && unit != 0x7F;
  }

  // Judged as if the selection were gone already.
  const auto kept = [&](char16_t wanted) {
    const size_t at = text.find(wanted);
    return at != text.npos && (at < editor_.selection_start() || at >= editor_.selection_end());
  };
  const bool at_start = editor_.selection_start() == 0;
  // Nothing may go in front of a minus that stays. With "-5" and the caret at 0 a digit is
  // refused, but with both characters selected the minus counts as gone and the digit may replace
  // them.
  if (at_start && kept('-')) return false;
  if (unit == '.') return content_type_ == ContentType::DecimalNumber && !kept('.');
  return digit || (unit == '-' && at_start);
}

// Inserts what passes the filter and skips the rest. If nothing passes, the editor is not touched
// and a selection survives.
void InputField::InsertFiltered(std::string_view text) {
  const size_t limit =
      character_limit_ > 0 ? std::min<size_t>(character_limit_, kMaxLength) : kMaxLength;
  const std::u16string units = base::ToUtf16(base::Utf16Prefix(text, kMaxLength));
  for (std::u16string_view rest = units; !rest.empty();) {
    const std::u16string_view from = rest;
    base::TakeCodePoint(rest);
    // The difference in size is the length of the code point taken, 2 for a surrogate pair, so
    // pairs go in whole. Allows sees the first unit and is asked again after each insertion,
    // because the answer depends on what is there by then: "--5" becomes "-5" in a number field.
    if (Allows(from.front())) editor_.Insert(from.substr(0, from.size() - rest.size()), limit);
  }
}

void InputField::Replace(std::string_view text) {
  editor_ = {};
  InsertFiltered(text);
}

// What the new filter refuses is lost for good: "1.5" becomes "15" under IntegerNumber, and going
// back to DecimalNumber does not restore the point.
void InputField::Refilter() {
  Replace(text_);
  Commit();
}

void InputField::Commit() {
  const std::string edited = base::ToUtf8(editor_.text());
  const bool changed = std::exchange(text_, edited) != edited;
  ShowText();
  // Comes last, when the field is up to date, and passes the local copy, which stays as it is even
  // if a listener sets another text.
  if (changed) on_value_changed_(edited);
}

void InputField::ActivateInputField() {
  if (focused_ || !usable()) return;
  Select();  // comes back here, unless it has the selection already
  // Select may have come back through OnSelect and done the work in a nested call, which focused_
  // tells. It may also have failed to get the selection, or a handler may have made the field
  // unusable.
  if (focused_ || !usable() || EventSystem::selected() != &game_object()) return;
  focused_ = true;
  text_before_editing_ = text_;
  editor_.MoveTo(editor_.text().size(), false);
  ShowText();
}

void InputField::DeactivateInputField() {
  // Clearing the flag first makes a second call do nothing, so the end of an edit is reported once
  // even if a listener calls back in here.
  if (!std::exchange(focused_, false)) return;
  composition_.clear();
  Input::set_text_input_area(std::nullopt);
  ShowText();
  on_end_edit_(std::string(text_));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;

  // Found first: taking the focus scrolls to the end of the text.
  const std::optional<size_t> position = PositionAt(event);
  ActivateInputField();
  if (position) editor_.MoveTo(*position, false);
  ShowText();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  ActivateInputField();
  // A drag is left out, since it has made a selection of its own.
  if (event.click_count == 2 && !event.dragging) Edit({Key::kSelectAll});
}

void InputField::OnDrag(const PointerEvent& event) {
  const std::optional<size_t> position = PositionAt(event);
  if (!position || !focused_ || !Accepts(event)) return;
  // Extends the selection from where OnPointerDown put the caret.
  editor_.MoveTo(*position, true);
  ShowText();
}

std::optional<size_t> InputField::PositionAt(const PointerEvent& event) const {
  // With "ab", the caret at 1 and "xyz" being composed, the display holds "axyzb". The b is at 4
  // there but at 1 in the editor, so a position found now would be wrong.
  if (!text_component_ || !composition_.empty()) return std::nullopt;
  const std::optional<Vector2> local =
      ScreenPointToLocal(text_component_->transform(), event.position, event.press_camera);
  return local ? std::optional(display_.PositionNear(*local)) : std::nullopt;
}

void InputField::OnSelect(const PointerEvent* cause) {
  // When a pointer is the cause, OnPointerDown takes the focus itself, after it has found the
  // position.
  if (!cause) ActivateInputField();
}

void InputField::OnDeselect(const PointerEvent*) { DeactivateInputField(); }

void InputField::OnSubmit() { focused_ ? DeactivateInputField() : ActivateInputField(); }

void InputField::OnCancel() {
  if (!focused_) return;
  // Restored before the edit ends, so that on_end_edit_ reports the old text.
  set_text(text_before_editing_);
  DeactivateInputField();
}

bool InputField::OnKey(const KeyInput& input) {
  if (!focused_) return false;
  // Tested ahead of the escape key, which would otherwise be passed on and could end the edit in
  // the middle of a composition.
  if (!composition_.empty()) return true;  // the keys are the input method's
  if (input.key == Key::kEscape) return false;
  if (input.key == Key::kEnter && line_type_ != LineType::MultiLineNewline) return false;
  Edit(input);
  return true;
}

void InputField::Edit(const KeyInput& input) {
  const Key key = input.key;
  // Without shift, an arrow key leaves a selection at its edge: from 2 to 5, left goes to 2 and
  // right to 5.
  const bool collapses = editor_.has_selection() && !input.shift;
  const auto move_to = [&](size_t position) { editor_.MoveTo(position, input.shift); };
  if (key == Key::kLeft) move_to(collapses ? editor_.selection_start() : editor_.Before());
  if (key == Key::kRight) move_to(collapses ? editor_.selection_end() : editor_.After());
  if (key == Key::kUp) move_to(display_.PositionLinesAway(editor_.caret(), -1));
  if (key == Key::kDown) move_to(display_.PositionLinesAway(editor_.caret(), 1));
  if (key == Key::kHome) move_to(0);
  if (key == Key::kEnd) move_to(editor_.text().size());
  if (key == Key::kSelectAll) editor_.SelectAll();

  const bool copies = key == Key::kCopy || key == Key::kCut;
  // Runs before the cut erases the selection. In a read-only field a cut therefore acts as a copy,
  // and in a password field it erases without copying.
  if (copies && editor_.has_selection() && content_type_ != ContentType::Password) {
    Device::Get().clipboard = base::ToUtf8(editor_.selection());
  }
  if (!read_only_) {
    if (key == Key::kCut) editor_.EraseTo(editor_.caret());
    if (key == Key::kBackspace) editor_.EraseTo(editor_.Before());
    if (key == Key::kDelete) editor_.EraseTo(editor_.After());
    if (key == Key::kPaste) InsertFiltered(Device::Get().clipboard);
    if (key == Key::kEnter) InsertFiltered("\n");
  }
  // Needed after a mere caret move too: it redraws and restarts the blinking, and raises no event
  // as the text is the same.
  Commit();
}

void InputField::OnText(std::string_view typed) {
  if (!focused_ || read_only_) return;
  composition_.clear();
  InsertFiltered(typed);
  Commit();
}

void InputField::OnComposition(std::string_view composed) {
  if (!focused_ || read_only_) return;
  // Neither filtered nor held to the character limit yet; that happens when the finished text
  // arrives in OnText.
  composition_ = base::ToUtf16(base::Utf16Prefix(composed, kMaxLength));
  ShowText();
}

void InputField::ShowText() {
  // OnEnable calls this again, so changes made while inactive show up then.
  if (!game_object().active_in_hierarchy()) return;
  blink_start_ = Time::unscaled_time();
  std::u16string shown = editor_.text();
  shown.insert(editor_.caret(), composition_);
  // One star per UTF-16 unit, not per character, keeps positions on display equal to those in the
  // editor.
  if (content_type_ == ContentType::Password) shown.assign(shown.size(), u'*');
  // The end of the composition is kept in view while editing; without the focus the text shows
  // from its beginning.
  const size_t in_view = focused_ ? editor_.caret() + composition_.size() : 0;

  if (placeholder_) placeholder_->set_enabled(shown.empty());
  if (text_component_) {
    shown_in_ = text_component_->rect_transform().rect();
    display_.Show(*text_component_, shown, in_view, line_type_ != LineType::SingleLine);
  }
  ShowCaret();
}

void InputField::ShowCaret() {
  if (!focused_ || !text_component_) {
    if (caret_) caret_->set_areas({});
    if (focused_) Input::set_text_input_area(Rect());
    return;
  }

  Text& label = *text_component_;
  const Rect area = display_.CaretArea(editor_.caret() + composition_.size());
  const Handle<Canvas> canvas = label.canvas();
  const auto on_screen = [&](Vector2 local) {
    return WorldToScreenPoint(label.transform().TransformPoint({local, 0}),
                              canvas ? canvas->event_camera() : nullptr);
  };
  Input::set_text_input_area(Rect::MinMax(on_screen(area.min()), on_screen(area.max())));

  if (!caret_) caret_ = InputCaret::For(label);
  // SelectionAreas would get editor positions, which don't fit a display that has a composition in
  // it.
  if (editor_.has_selection() && composition_.empty()) {
    caret_->set_color(kSelectionColor);
    caret_->set_tint(kWhite);
    caret_->set_areas(display_.SelectionAreas(editor_.selection_start(), editor_.selection_end()));
  } else {
    // ShowText resets blink_start_, so the caret is visible right after an edit or a move. Two
    // seconds later the phase is 0.9, which is in the hidden half.
    const float phase = Repeat(Time::unscaled_time() - blink_start_, kBlinkSeconds);
    caret_->set_color(label.color());
    caret_->set_tint(phase < kBlinkSeconds / 2 ? kWhite : kClear);
    caret_->set_areas({&area, 1});
  }
}

void InputField::LateUpdate() {
  if (text_component_ && text_component_->rect_transform().rect() != shown_in_) ShowText();
  if (!focused_) return;
  // Called each frame while focused, which drives the blinking and lets the input area follow a
  // label that moves on the screen.
  IsInteractable() ? ShowCaret() : DeactivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
  // ShowText returns early in an inactive object, so the caret may still be showing.
  if (caret_) caret_->set_areas({});
}

}  // namespace engine
