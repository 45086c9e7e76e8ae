/*
 * Attaches to the fields of the effect components the descriptions that scripts see. The names are
 * the strings the components register in their ENGINE_TYPE blocks, not the C++ members, so a field
 * renamed there has to be renamed here as well.
 */
#include "battle/models/behaviours/delays.h"
#include "battle/models/behaviours/line_animition.h"
#include "battle/models/behaviours/mirror.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

// Effect templates carry these with their fields set; scripts only read them.
SCRIPT_BINDINGS(EffectBehaviours) {
  bind.Class<Delay>().FieldDoc(
      "delayTime", Doc("Seconds after the first start before the object and its tree show; 1"));

  // The first two are settings; the component writes the other two itself. Disabling it hides ps
  // and sets m_isActive back to false.
  bind.Class<DelayTime>()
      .FieldDoc("delayTime", Doc("Seconds after each enabling before ps shows"))
      .FieldDoc("ps", Doc("The object to show, or nil"))
      .FieldDoc("m_startPoint", Doc("The engine time of the latest enabling, in seconds"))
      .FieldDoc("m_isActive", Doc("Whether ps has been shown since then"));

  // Start raises negative delays to 0 before it chooses, then writes the result to delay. Life
  // counts from the end of that delay: a delay of 2 and a life of 3 hide the object 5 seconds
  // after the start.
  bind.Class<Lumex_DelayAndLife>()
      .FieldDoc("life", Doc("Seconds shown before the object hides again; 0 for ever"))
      .FieldDoc("StartDelay", Doc("Seconds before the object shows; the least when random"))
      .FieldDoc("StartDelayRandom", Doc("The most seconds before it shows, when random"))
      .FieldDoc("random", Doc("Whether the delay is drawn between the two"))
      .FieldDoc("delay", Doc("The delay chosen at start, in seconds"));

  // timePoint is -1 too until the component has started. DelayTime is a number here, unrelated to
  // the class of that name above.
  bind.Class<Lumex_attachEffect>()
      .FieldDoc("AttackEffect", Doc("The effect template copied onto this object, or nil"))
      .FieldDoc("DelayTime", Doc("Seconds after start before the copy is made"))
      .FieldDoc("LifeTime", Doc("Seconds after the copy before this object is destroyed"))
      .FieldDoc("timePoint", Doc("The engine time of the start, in seconds"))
      .FieldDoc("lifePoint", Doc("The engine time of the copy, in seconds; -1 before it"));

  // auto and playLineEffect are requests: the update that serves one sets it back to false, and
  // each enabling sets playLineEffect again. Until that restart is served, temDelayTime holds a
  // large placeholder rather than a time. childNum counts from 0 and, after a run that does not
  // loop, stands past the last point.
  bind.Class<Lumex_LineAnimition>()
      .FieldDoc("effectTarget", Doc("The transform moved along the points"))
      .FieldDoc("child", Doc("The points, in order"))
      .FieldDoc("auto", Doc("Fills child once from the children of \"EffectPlayWithTheLine\""))
      .FieldDoc("speed", Doc("Units per second; 0.2"))
      .FieldDoc("delay", Doc("Seconds on the first point before moving"))
      .FieldDoc("loop", Doc("Whether the run starts over after the last point"))
      .FieldDoc("playLineEffect", Doc("Set to restart the run from the first point"))
      .FieldDoc("temDelayTime", Doc("The engine time the run started, in seconds"))
      .FieldDoc("childNum", Doc("The index of the point being approached"))
      .FieldDoc("nextTarget", Doc("The point being approached"))
      .FieldDoc("playeffect", Doc("Whether the run waits out its delay"));

  bind.Class<Lumex_Mirror>()
      .FieldDoc("m_DisablePixelLights",
                Doc("Kept from the template; the reflection is drawn the same either way"))
      .FieldDoc("m_TextureSize", Doc("The side of the square reflection texture, in pixels; 256"))
      .FieldDoc("m_ClipPlaneOffset", Doc("How far the plane is moved along its normal; 0.07"))
      .FieldDoc("m_IsFlatMirror", Doc("Whether the plane faces up, or else the camera"))
      .FieldDoc("m_ReflectLayers", Doc("The layers reflected, but for water; all"))
      .FieldDoc("m_OldReflectionTextureSize", Doc("The side of the texture made last"));
}

}  // namespace tz
