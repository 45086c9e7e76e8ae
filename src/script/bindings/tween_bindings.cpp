#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "script/binding.h"

namespace engine {

SCRIPT_BINDINGS(Tweens) {
  bind.Enum<Ease>("Engine.Ease");
  bind.Class<Tween>()
      .Static("LocalMove", &Tween::LocalMove)
      .Static("Scale", &Tween::Scale)
      .Static("KillAllOf", &Tween::KillAllOf)
      .Method("SetEase", &Tween::SetEase)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("Kill", &Tween::Kill);
}

}  // namespace engine
