#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/toggle.h"
#include "ui/core/handlers.h"

namespace tz {

// Toggles of which one is selected, made from one pattern and laid out in a grid. Operations pass
// over an index outside the list. Removing toggles leaves the selected index as it is.
class CToggleGroup : public engine::ToggleGroup {
  ENGINE_OBJECT(CToggleGroup, engine::ToggleGroup)

 public:
  const std::vector<engine::Handle<engine::Toggle>>& toggle_list() const { return toggles_; }
  int count() const { return static_cast<int>(toggles_.size()); }
  engine::Handle<engine::Toggle> At(int index) const;

  // -1 until something is selected. Setting it also calls the double-select handler for every
  // toggle that reports itself on meanwhile, which screens have come to expect.
  int select_index() const { return select_index_; }
  void set_select_index(int index);

  // Selects without calling a handler.
  void SetSelect(int index);

  // While set, no handler runs and the toggles' own changes select nothing.
  void set_ignore_callback(bool ignore) { ignore_callback_ = ignore; }

  void AddSelect(IntDelegate handler) { on_select_ = std::move(handler); }
  void RemoveSelect() { on_select_ = nullptr; }

  // Told when the selected toggle is selected again.
  void AddDoubleSelect(IntDelegate handler) { on_double_select_ = std::move(handler); }
  void RemoveDoubleSelect() { on_double_select_ = nullptr; }

  // A copy of the pattern, inserted at `index`; 0 or less appends. Throws beyond the count.
  engine::Toggle& Add(int index = -1);
  engine::Toggle& Add(int index, std::string label);
  void Remove(int index);
  void RemoveAll();

  void SetLabel(int index, std::string label);  // of a check box that has one
  void SetVisible(int index, bool visible);
  void set_tab_sound(const OptionalText& key);  // of the tabs, not of plain check boxes

  // Hidden toggles take no cell, but count toward the end of their row.
  void Reposition();

  void OnSelectChange() { on_select_(select_index_); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Watch(engine::Toggle& toggle);
  void OnToggleChange(bool on);

  int columns_ = 0;  // 0 or less is one row
  engine::Vector2 pad_;
  engine::Handle<engine::Toggle> pattern_;
  std::vector<engine::Handle<engine::Toggle>> toggles_;
  bool auto_layout_ = true;

  int select_index_ = -1;
  bool ignore_callback_ = false;
  IntDelegate on_select_;
  IntDelegate on_double_select_;
};

}  // namespace tz
