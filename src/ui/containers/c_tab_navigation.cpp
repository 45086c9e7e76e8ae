/*
 * Shows one page at a time for a row of tabs and makes each page when its tab is first opened. A
 * choice in the tab bar leads to SetSelect, which hides the old page, runs the handlers and, if
 * the tab is neither shielded nor closed by CheckOpen, has GetView make the page through MakePage.
 * Handlers may select again in the middle of this, so select_index_ is checked after each call
 * that could change it. A single shield mask serves all tabs.
 */
#include "ui/containers/c_tab_navigation.h"

#include "base/error.h"
#include "engine/object/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/core/game_ui_agent.h"
#include "ui/core/game_ui_util.h"
#include "ui/text/c_label.h"

namespace tz {

using engine::GameObject;
using engine::Handle;

constexpr int kShieldSortingOrder = 501;

ENGINE_TYPE(CTabNavigation, "CTabNavigation") {
  type.Field<&Self::mode_>("mode");
  type.Field<&Self::tab_bars_>("tabBars");
  type.Field<&Self::templates_>("templateList");
  type.Field<&Self::shield_mask_template_>("shieldMaskTemplate");
  type.Field<&Self::shield_mask_position_>("shieldMaskPos");
}

CTabGroup& CTabNavigation::tab_bars() const {
  // Awake already needs the tab bar, so a component without one fails there.
  if (!tab_bars_) base::Throw("\"{}\" has no tabBars", name());
  return *tab_bars_;
}

void CTabNavigation::Awake() {
  UiComponent::Awake();
  tab_bars().AddSelect([self = Handle(this)](int index) {
    if (self) self->set_select_index(index);
  });
}

void CTabNavigation::OnDestroy() {
  UiComponent::OnDestroy();
  // Handlers go first, so pages that are being destroyed can no longer reach them.
  on_pre_select_ = on_select_ = nullptr;
  DestroyViews();
}

void CTabNavigation::DestroyViews() {
  // The views are moved out before the loop, so a page that calls back from OnDestroy finds an
  // empty list.
  for (const View& view : std::exchange(views_, {})) {
    if (view) view->OnDestroy();
  }
}

void CTabNavigation::AddView(View view, const OptionalText& asset_name) {
  if (view) view->parent = rect_transform();
  views_.push_back(std::move(view));
  // MakePage pairs names and views by position, which holds only if each earlier view also came
  // with a name.
  if (asset_name) asset_names_.push_back(*asset_name);
}

CTabNavigation::View CTabNavigation::GetView(int index, bool load_if_missing) {
  if (index < 0 || index >= std::ssize(views_)) return nullptr;
  const View view = views_[static_cast<size_t>(index)];
  // A page that exists or is still loading is not made again.
  if (view && load_if_missing && !view->page() && !view->is_loading()) {
    MakePage(*view, static_cast<size_t>(index));
  }
  return view;
}

// A tab without a name or a template stays without a page, as after a failed load.
void CTabNavigation::MakePage(BaseView& view, size_t index) {
  if (mode_ == BindMode::ByLoad) {
    if (index < asset_names_.size()) view.LoadTemplate(std::string(asset_names_[index]));
  } else if (index < templates_.size() && templates_[index]) {
    GameObject& page = engine::Instantiate(*templates_[index], transform());
    GameUIUtil::AddChild(page, game_object());
    view.set_page(page);
  }
}

void CTabNavigation::SetSelect(int index, bool ignore_on_pre_select, bool ignore_on_select) {
  // Also ends the round trip if the tab bar reports the selection made below. A negative index is
  // ignored, so nothing can be deselected this way.
  if (index == select_index_ || index < 0) return;
  if (const View left = GetView(select_index_, false)) left->SetActive(false);
  select_index_ = index;
  tab_bars().SetSelect(index);

  // A handler or a page may select another tab, and that selection then stands.
  const auto is_current = [&] { return alive() && select_index_ == index; };
  if (!ignore_on_pre_select) on_pre_select_(index);
  if (!is_current()) return;
  const View view = GetView(index, false);
  // CheckShield comes first because it also shows or hides the mask, which must happen even for a
  // tab without a view.
  if (!CheckShield(index) && view && CheckOpen(std::string(view->lua_view_name)) && is_current()) {
    GetView(index, true);
    // Making the page may have changed the selection; the page then stays hidden.
    view->SetActive(is_current());
  }
  // Runs for shielded and closed tabs too.
  if (!ignore_on_select && is_current()) on_select_(index);
}

bool CTabNavigation::CheckOpen(const std::string& key) { return GameUIAgent::CheckOpen(key, this); }

void CTabNavigation::SetVisible(int index, bool visible) {
  const View view = GetView(index, false);
  if (!view) return;
  tab_bars().SetVisible(index, visible);
  if (!visible && index == select_index_) view->SetActive(false);
}

void CTabNavigation::SetData(int index, script::Value data) {
  if (const View view = GetView(index, false)) view->SetData(std::move(data));
}

void CTabNavigation::ShieldTab(int index, bool shield) {
  const bool before = shielded_.erase(index) > 0;
  if (shield) shielded_.insert(index);
  // CheckShield is false for a tab that is not selected, so newly shielding such a tab only
  // records it.
  if (before != CheckShield(index)) Refresh();
}

bool CTabNavigation::CheckShield(int index) {
  // The mask belongs to the selected tab, so a query about another one leaves it alone.
  if (index != select_index_) return false;
  const bool shielded = shielded_.contains(index);
  if (shielded && !shield_mask_ && shield_mask_template_) MakeShieldMask();
  if (shield_mask_) {
    const Handle<engine::Canvas> canvas = shield_mask_->GetComponent<engine::Canvas>();
    if (canvas && shielded) canvas->set_sorting_order(kShieldSortingOrder);
    shield_mask_->SetActive(shielded);
  }
  return shielded;
}

void CTabNavigation::MakeShieldMask() {
  shield_mask_ = engine::Instantiate(*shield_mask_template_, transform());
  GameUIUtil::AddChild(*shield_mask_, game_object());
  // Set after the parenting, as a local position is relative to the parent.
  shield_mask_->transform().set_local_position(shield_mask_position_);
  const Handle<engine::Transform> caption = shield_mask_->transform().Find("Txt");
  // A mask without this child or label is still used, just without the text.
  if (const Handle<CLabel> label = caption ? caption->GetComponent<CLabel>() : nullptr) {
    label->set_text(GameUIAgent::FUNCTION_SHIELD());
  }
}

}  // namespace tz
