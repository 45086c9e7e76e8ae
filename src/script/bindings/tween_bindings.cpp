#include "engine/tween/tween.h"
#include "script/binding.h"

namespace engine {

SCRIPT_BINDINGS(Tweens) {
  bind.Enum<Ease>("Engine.Ease");
  bind.Class<Tween>()
      .Method("SetEase", &Tween::SetEase)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("Kill", &Tween::Kill);
}

}  // namespace engine
