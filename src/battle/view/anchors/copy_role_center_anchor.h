#pragma once

#include "base/process_state.h"
#include "fixed/fixed_vec2.h"

namespace tz {

// Where the player's own role is shown, for the anchors that must stand there too. Zero until a
// RoleCenterAnchor has been rendered.
class CopyRoleCenterAnchor {
 public:
  static FixedVec2 role_position() { return State::Get().position; }
  static void set_role_position(FixedVec2 position) { State::Get().position = position; }
  static FixedVec2 role_header() { return State::Get().header; }
  static void set_role_header(FixedVec2 header) { State::Get().header = header; }

  static void Clear() { State::Get() = {}; }

 private:
  struct Role {
    FixedVec2 position;
    FixedVec2 header;
  };
  using State = base::ProcessState<Role>;
};

}  // namespace tz
