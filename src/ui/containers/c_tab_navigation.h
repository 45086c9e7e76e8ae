#pragma once

#include <set>
#include <vector>

#include "ui/containers/base_view.h"
#include "ui/controls/c_tab_group.h"

namespace tz {

// Whether a page is copied from the navigation's own list of templates, or loaded by name.
enum class BindMode { Directly, ByLoad };
ENUM_NAMES(BindMode, Directly, ByLoad);

// Joins a tab bar to one view for each tab. A page is made when its tab is first shown.
class CTabNavigation : public engine::UiComponent {
  ENGINE_OBJECT(CTabNavigation, engine::UiComponent)

 public:
  using View = std::shared_ptr<BaseView>;

  ~CTabNavigation() override { DestroyViews(); }

  CTabGroup& tab_bars() const;  // throws when the template has left it out

  // Names are matched to views by their place in the two lists.
  void AddView(View view, const OptionalText& asset_name);
  const std::vector<View>& view_list() const { return views_; }
  const std::vector<std::string>& asset_list() const { return asset_names_; }
  View GetView(int index, bool load_if_missing);  // null outside the list

  // -1 until a tab is selected. A negative index is ignored.
  int select_index() const { return select_index_; }
  void set_select_index(int index) { SetSelect(index, false, false); }
  void SetSelect(int index, bool ignore_on_pre_select, bool ignore_on_select);
  void Refresh() { set_select_index(std::exchange(select_index_, -1)); }

  // Told the index before the page is shown, and after.
  void AddPreSelect(IntDelegate handler) { on_pre_select_ = std::move(handler); }
  void AddSelect(IntDelegate handler) { on_select_ = std::move(handler); }
  void RemoveSelect() { on_select_ = nullptr; }

  void AddDoubleSelect(IntDelegate handler) { tab_bars().AddDoubleSelect(std::move(handler)); }
  void RemoveDoubleSelect() { tab_bars().RemoveDoubleSelect(); }
  void SetTabBarLabel(int index, std::string label) { tab_bars().SetTabBarLabel(index, label); }
  void SetTabBarsVisible(bool visible) { tab_bars().game_object().SetActive(visible); }
  void ShowRedTip(int index, bool visible) { tab_bars().ShowRedTip(index, visible); }

  void SetVisible(int index, bool visible);
  void SetData(int index, script::Value data);

  // A shielded tab shows a mask in place of its page.
  void ShieldTab(int index, bool shield);
  bool CheckOpen(const std::string& key);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MakePage(BaseView& view, size_t index);
  bool CheckShield(int index);
  void MakeShieldMask();
  void DestroyViews();

  BindMode mode_ = BindMode::ByLoad;
  engine::Handle<CTabGroup> tab_bars_;
  std::vector<engine::Handle<engine::GameObject>> templates_;
  engine::Handle<engine::GameObject> shield_mask_template_;
  engine::Vector3 shield_mask_position_{0, -16, 0};
  IntDelegate on_pre_select_;
  IntDelegate on_select_;

  std::vector<View> views_;
  std::vector<std::string> asset_names_;
  int select_index_ = -1;
  std::set<int> shielded_;
  engine::Handle<engine::GameObject> shield_mask_;
};

}  // namespace tz
