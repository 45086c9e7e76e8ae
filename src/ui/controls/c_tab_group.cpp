/*
 * Passes red tip and label calls on to the tab at an index; At gives null for an index outside the
 * list, so such a call does nothing.
 */
#include "ui/controls/c_tab_group.h"

#include "engine/object/type_builder.h"
#include "script/value.h"
#include "ui/controls/c_tab_bar.h"

namespace tz {

ENGINE_TYPE(CTabGroup, "CTabGroup") {}

void CTabGroup::ShowRedTip(int index, bool visible) {
  if (const auto tab = At(index).As<CTabBar>()) tab->ShowRedTip(visible);
}

void CTabGroup::SetTabBarLabel(int index, std::string label) {
  if (const auto tab = At(index).As<CTabBar>()) tab->SetTabBarLabel(std::move(label));
}

void CTabGroup::SetTabBarLabelList(const std::vector<script::Value>& labels) {
  // Stops at the end of the shorter list: three labels for five tabs leave the last two as they
  // are.
  for (int i = 0; i < count() && i < std::ssize(labels); ++i) {
    SetTabBarLabel(i, labels[i].is_text() ? labels[i].As<std::string>() : "");
  }
}

}  // namespace tz
