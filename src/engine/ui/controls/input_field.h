#pragma once

#include <string>

#include "engine/ui/controls/input_display.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/text_editor.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
ENUM_NAMES(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password);

// The enter key submits, except in the last kind, where it starts a line.
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
ENUM_NAMES(LineType, SingleLine, MultiLineSubmit, MultiLineNewline);

// Takes typed text and shows it in a Text, with a placeholder graphic while it is empty. Editing
// starts when it is selected, and ends with the enter key, the escape key (which brings the old
// text back) or the loss of the selection.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public DragHandler,
                   public KeyboardHandler,
                   public SubmitHandler,
                   public CancelHandler {
  ENGINE_OBJECT(InputField, Selectable)

 public:
  static constexpr size_t kMaxLength = 16000;  // about what one mesh can show

  // A text that is set passes the same filter and limit as a typed one.
  const std::string& text() const { return text_; }
  void set_text(std::string text);

  const Handle<Text>& text_component() const { return text_component_; }
  void set_text_component(Handle<Text> label);
  void set_placeholder(Handle<Graphic> placeholder);
  void set_character_limit(int limit);  // in UTF-16 units; 0 for none
  void set_content_type(ContentType type);
  void set_line_type(LineType type);
  void set_read_only(bool read_only) { read_only_ = read_only; }

  bool is_focused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  int caret_position() const { return static_cast<int>(editor_.caret()); }
  void set_caret_position(int position);

  base::Event<const std::string&>& on_value_changed() { return on_value_changed_; }
  base::Event<const std::string&>& on_end_edit() { return on_end_edit_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnSelect(const PointerEvent* cause) override;
  void OnDeselect(const PointerEvent* cause) override;
  void OnSubmit() override;
  void OnCancel() override;
  bool OnKey(const KeyInput& input) override;
  void OnText(std::string_view typed) override;
  void OnComposition(std::string_view composed) override;
  void OnFieldsLoaded() override;

 protected:
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Allows(char16_t unit) const;  // at the caret
  void InsertFiltered(std::string_view text);
  void Replace(std::string_view text);
  void Refilter();
  void Commit();
  void Edit(const KeyInput& input);
  std::optional<size_t> PositionAt(const PointerEvent& event) const;
  void ShowText();
  void ShowCaret();

  std::string text_;
  Handle<Text> text_component_;
  Handle<Graphic> placeholder_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  LineType line_type_ = LineType::SingleLine;
  bool read_only_ = false;

  TextEditor editor_;
  std::u16string composition_;
  std::string text_before_editing_;
  bool focused_ = false;

  InputDisplay display_;
  Rect shown_in_;
  Handle<InputCaret> caret_;
  float blink_start_ = 0;

  base::Event<const std::string&> on_value_changed_;
  base::Event<const std::string&> on_end_edit_;
};

}  // namespace engine
