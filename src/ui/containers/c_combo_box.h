#pragma once

#include <string>

#include "ui/containers/c_list.h"
#include "ui/controls/c_button.h"

namespace tz {

// A choice shows the chosen item on its button and reports changes; a menu reports every pick.
enum class ComboStyle { Choose, Menu };
ENUM_NAMES(ComboStyle, Choose, Menu);

enum class ComboPosition { Above, Below };
ENUM_NAMES(ComboPosition, Above, Below);

// An item with a caption. Any other item shows its text form.
struct ComboBoxBaseVO {
  std::string label;
};

// A button from which a list drops down, or rises.
class CComboBox : public engine::Component, public engine::SelectionHandler {
  ENGINE_OBJECT(CComboBox, engine::Component)

 public:
  // Both throw when the template has left the field out.
  CButton& button() const;
  CList& list() const;

  void set_position(ComboPosition position);
  const std::string& text() const { return button().text(); }
  void set_text(std::string text) { button().set_text(std::move(text)); }
  int select_index() const { return list().select_index(); }
  void set_select_index(int index) { list().set_select_index(index); }

  // The list's renderer type, read and written as a renderer of that type. A type is taken too.
  std::shared_ptr<BaseRender> NewItemRender() const;
  void set_item_render(const script::Value& renderer);

  // Also fits the list's height, and in a choice selects the first item.
  void set_data(DataList data);

  // Told the item's data.
  void AddSelect(ObjectDelegate handler) { on_select_ = std::move(handler); }
  void RemoveSelect() { on_select_ = nullptr; }

  void Close();  // at once

  void OnSelect(const engine::PointerEvent*) override {}
  void OnDeselect(const engine::PointerEvent* cause) override;

 protected:
  void Awake() override;
  void OnDisable() override { Close(); }
  void OnDestroy() override { RemoveSelect(); }

 private:
  void FitListHeight();
  void OnButtonClick();
  void OnListSelect(int index);
  void Animate(bool open);
  void HideList();

  engine::Handle<CButton> button_;
  engine::Handle<CSprite> arrow_;
  engine::Handle<CList> list_;
  bool keeps_list_height_ = false;
  ComboStyle style_ = ComboStyle::Choose;
  ComboPosition position_ = ComboPosition::Below;
  float duration_ = 0.15f;
  float max_height_ = 0;  // 0 is no limit
  ObjectDelegate on_select_;

  bool open_ = false;
  int chosen_index_ = -1;
};

}  // namespace tz
