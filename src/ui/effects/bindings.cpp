/*
 * Registers the effect widgets with the script binder, one chain of calls per class. Methods and
 * properties are bound to C++ members by pointer, while FieldDoc passes just a name and its text,
 * for fields that the types describe themselves. Helpers add what several widgets share: WithSize
 * for the rectangle and WithSkew for the corner offsets. Scripts use the quoted names, so renaming
 * one breaks the scripts that rely on it.
 */
#include "ui/core/widget_bindings.h"
#include "ui/effects/c_effect.h"
#include "ui/effects/c_outline.h"
#include "ui/effects/c_particle_graphic.h"
#include "ui/effects/c_sprite_animation.h"
#include "ui/effects/gradient.h"
#include "ui/effects/skewed.h"
#include "ui/effects/sprite_gravity.h"

namespace tz {
namespace {

using script::ClassBinder;
using script::Doc;

// Binds what both skewed widgets inherit from Skewed, so the two stay alike for scripts.
template <class T>
ClassBinder<T> WithSkew(ClassBinder<T> picture) {
  // The field names follow those that DescribeSkew gives, letter for letter. Vertex 3 is the
  // fourth, so GetOffsetVector(3) and GetOffsetVector(7) both give the bottom-right offset.
  return picture
      .Method("GetOffsetVector", &T::GetOffsetVector,
              Doc("i",
                  "Offset of a vertex: 0 bottom left, 1 top left, 2 top right, any other "
                  "bottom right"))
      .FieldDoc("OffsetLeftButtom", Doc("Offset of the bottom-left corner, in local units"))
      .FieldDoc("OffsetRightButtom",
                Doc("Offset of the bottom-right corner, and of every vertex from the fourth on"))
      .FieldDoc("OffsetLeftTop", Doc("Offset of the top-left corner, in local units"))
      .FieldDoc("OffsetRightTop", Doc("Offset of the top-right corner, in local units"));
}

}  // namespace

SCRIPT_BINDINGS(WidgetEffects) {
  WithSkew(bind.Class<UISkewSprite>());
  WithSkew(bind.Class<UISkewTexture>());

  // IsPlaying has a getter alone, so a script cannot restart an animation through it.
  // RebuildSpriteList serves a change of atlas, which Update does not notice; a new NamePrefix
  // rebuilds without it.
  bind.Class<CSpriteAnimation>()
      .Property("IsPlaying", &CSpriteAnimation::is_playing,
                Doc("False once an animation that does not loop has shown its last frame"))
      .Method("RebuildSpriteList", &CSpriteAnimation::RebuildSpriteList,
              Doc("Takes again, sorted by name, the atlas's sprites whose names start with "
                  "NamePrefix"))
      .FieldDoc("FramesPerSecond", Doc("Frames shown a second; 30 by default, 0 or less stops it"))
      .FieldDoc("NamePrefix",
                Doc("Start of the frames' names, empty for all; setting another rebuilds the list"))
      .FieldDoc("Loop", Doc("Starts again after the last frame; true by default"));

  // Show is the way to change asParticleGraphic, because the switch has to add or remove widgets
  // and not just set a flag.
  bind.Class<CEffect>()
      .Property("asParticleGraphic", &CEffect::as_particle_graphic,
                Doc("Whether the particle systems below are drawn as CParticleGraphic widgets"))
      .Method("Show", &CEffect::Show,
              Doc("asParticleGraphic",
                  "True draws the particle systems below as widgets; false gives them back"));

  // CommonMaterial hands out one material kept for the whole process, not one per widget.
  // Initialize may be called again: the start values are not scaled a second time until
  // ResetParticleSystem has scaled them back.
  WithSize(bind.Class<CParticleGraphic>())
      .StaticProperty("CommonMaterial", &CParticleGraphic::common_material,
                      Doc("The material that keeps the particle renderers from drawing"))
      .Method("Initialize", &CParticleGraphic::Initialize,
              Doc("Takes over the object's particle system; false when it has none"))
      .Method(
          "ResetParticleSystem", &CParticleGraphic::ResetParticleSystem,
          Doc("Hands the particle system back to its own renderer, its start values scaled back"))
      .FieldDoc("particleTexture",
                Doc("Texture the particles are drawn with; wins over the sprite"))
      .FieldDoc("particleSprite", Doc("Sprite the particles are drawn with, without a texture"));

  // Passes multiply: 4 vertices grow to 20 with one pass and to 100 with two.
  bind.Class<COutline>().FieldDoc(
      "pxNum", Doc("Passes, each one effect distance further out; 1 by default, 0 for no outline"));
  // The gradient replaces the vertex colours instead of tinting them.
  bind.Class<Gradient>()
      .FieldDoc("TopColor", Doc("Colour at the top of the whole mesh; white by default"))
      .FieldDoc("BottomColor", Doc("Colour at the bottom of the whole mesh; black by default"));

  // The two static properties belong to the whole process, so setting one reaches every
  // SpriteGravity. Update calls checkTextureBound by itself; once the limits are fitted, a
  // maxOffsetX or maxOffsetY set later is not narrowed again.
  bind.Class<SpriteGravity>()
      .StaticProperty("XXIndex", &SpriteGravity::xx_index, &SpriteGravity::set_xx_index,
                      Doc("How many have started"))
      .StaticProperty("AccelerationStart", &SpriteGravity::acceleration_start,
                      &SpriteGravity::set_acceleration_start,
                      Doc("The value that stands for a reading not yet taken; 999999"))
      .Method("checkTextureBound", &SpriteGravity::checkTextureBound,
              Doc("Narrows the limits, once, so that its CTexture keeps covering the screen"))
      .Method("getRealOpera", &SpriteGravity::getRealOpera,
              Doc("operate", "An axis's factor: -1 for 2, any other value itself"))
      .Method(
          "getStrIntValue", &SpriteGravity::getStrIntValue,
          Doc("text", "The text as a decimal integer; 0 for the empty text, an error for others"))
      .Method("getStrFloatValue", &SpriteGravity::getStrFloatValue,
              Doc("text", "The text as a number; 0 for the empty text, an error for others"))
      .FieldDoc("maxOffsetX", Doc("Farthest move from the rest x, in local units; 50 by default"))
      .FieldDoc("maxOffsetY", Doc("Farthest move from the rest y, in local units; 50 by default"))
      .FieldDoc("operateX", Doc("Direction along x: 1 (by default) follows the tilt, 2 goes "
                                "against it, 0 holds still"))
      .FieldDoc("operateY", Doc("Direction along y, as operateX; 2 by default"))
      .FieldDoc("theName", Doc("A name for the scripts' own use"))
      .FieldDoc("offsetScale", Doc("Local units moved per unit of tilt; 10 by default"))
      .FieldDoc("setTag", Doc("While true the object stays put"));
}

}  // namespace tz
