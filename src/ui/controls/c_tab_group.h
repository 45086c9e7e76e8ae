#pragma once

#include "ui/controls/c_toggle_group.h"

namespace tz {

// A toggle group of tabs. These operations pass over a toggle that is no CTabBar.
class CTabGroup : public CToggleGroup {
  ENGINE_OBJECT(CTabGroup, CToggleGroup)

 public:
  void ShowRedTip(int index, bool visible);
  void SetTabBarLabel(int index, std::string label);

  // Labels as many tabs as there are values. A value that is no text empties its tab's label.
  void SetTabBarLabelList(const std::vector<script::Value>& labels);
};

}  // namespace tz
