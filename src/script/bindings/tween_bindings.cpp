/*
 * Lets scripts start tweens on an object through static calls, then shape or stop the tween they
 * get back.
 */
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "script/binding.h"

namespace engine {

using script::Doc;

SCRIPT_BINDINGS(Tweens) {
  bind.Enum<Ease>("Engine.Ease");
  // SetEase and OnComplete answer the tween, so they can be chained onto the call that starts it.
  // A second OnComplete replaces the first action. Neither way of stopping a tween runs that
  // action.
  bind.Class<Tween>()
      .Static("LocalMove", &Tween::LocalMove,
              Doc("target, endValue, duration",
                  "Moves localPosition to endValue over duration seconds"))
      .Static(
          "Scale", &Tween::Scale,
          Doc("target, endValue, duration", "Takes localScale to endValue over duration seconds"))
      .Static("KillAllOf", &Tween::KillAllOf,
              Doc("target", "Stops every tween of the object where it is, without completing"))
      .Method("SetEase", &Tween::SetEase, Doc("ease", "Sets the curve; answers the tween"))
      .Method("OnComplete", &Tween::OnComplete,
              Doc("action", "Called once when it completes, in place of any before; answers it"))
      .Method("Kill", &Tween::Kill, Doc("Stops it where it is, without completing"));
}

}  // namespace engine
