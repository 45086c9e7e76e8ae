#include "ui/core/widget_bindings.h"
#include "ui/effects/c_effect.h"
#include "ui/effects/c_particle_graphic.h"
#include "ui/effects/c_sprite_animation.h"
#include "ui/effects/skewed.h"
#include "ui/effects/sprite_gravity.h"

namespace tz {

SCRIPT_BINDINGS(WidgetEffects) {
  bind.Class<UISkewSprite>().Method("GetOffsetVector", &UISkewSprite::GetOffsetVector);
  bind.Class<UISkewTexture>().Method("GetOffsetVector", &UISkewTexture::GetOffsetVector);

  bind.Class<CSpriteAnimation>()
      .Property("IsPlaying", &CSpriteAnimation::is_playing)
      .Method("RebuildSpriteList", &CSpriteAnimation::RebuildSpriteList);

  bind.Class<CEffect>()
      .Property("asParticleGraphic", &CEffect::as_particle_graphic)
      .Method("Show", &CEffect::Show);

  WithSize(bind.Class<CParticleGraphic>())
      .StaticProperty("CommonMaterial", &CParticleGraphic::common_material)
      .Method("Initialize", &CParticleGraphic::Initialize)
      .Method("ResetParticleSystem", &CParticleGraphic::ResetParticleSystem);

  bind.Class<SpriteGravity>()
      .StaticProperty("XXIndex", &SpriteGravity::xx_index, &SpriteGravity::set_xx_index)
      .StaticProperty("AccelerationStart", &SpriteGravity::acceleration_start,
                      &SpriteGravity::set_acceleration_start)
      .Method("checkTextureBound", &SpriteGravity::checkTextureBound)
      .Method("getRealOpera", &SpriteGravity::getRealOpera)
      .Method("getStrIntValue", &SpriteGravity::getStrIntValue)
      .Method("getStrFloatValue", &SpriteGravity::getStrFloatValue);
}

}  // namespace tz
