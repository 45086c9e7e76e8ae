#pragma once

#include "base/process_state.h"
#include "engine/scene/game_object.h"

namespace tz {

// The scene object "UIRoot", which the launcher finds and knows as Shell's uiRoot. It is kept here
// because the layers below the launcher need it too.
class InterfaceRoot {
 public:
  static const engine::Handle<engine::GameObject>& object() { return State::Get().object_; }
  static void set_object(engine::Handle<engine::GameObject> object) {
    State::Get().object_ = std::move(object);
  }

 private:
  using State = base::ProcessState<InterfaceRoot>;

  engine::Handle<engine::GameObject> object_;
};

}  // namespace tz
