#pragma once

#include "battle/view/anchors/role_center_anchor.h"
#include "battle/view/entity.h"

// The joystick reaches the own role's anchor through the model it places. Other anchors ignore it.
namespace tz {

inline void SetRoleInput(Entity& model, int x, int y) {
  if (const auto anchor = model.anchor_as<RoleCenterAnchor>()) anchor->SetInput(x, y);
}

inline void SetRoleMoveState(Entity& model, bool moving) {
  if (const auto anchor = model.anchor_as<RoleCenterAnchor>()) anchor->SetIsMoveSate(moving);
}

}  // namespace tz
