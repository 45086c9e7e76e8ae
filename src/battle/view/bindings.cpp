#include "battle/view/entity.h"
#include "battle/view/entity_render.h"
#include "battle/view/render_area_adapt.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(BattleView) {
  using script::Defaults;

  bind.Class<Entity>("Vek.TZ.Entity")
      .Factory([](bool optimize) { return Entity::Make(nullptr, optimize); }, Defaults(false))
      .Factory([](AnchorPtr anchor, bool optimize) { return Entity::Make(anchor, optimize); },
               Defaults(false))
      .Property("position", &Entity::position, &Entity::set_position)
      .Property("rotation", &Entity::rotation, &Entity::set_rotation)
      .Property("anchor", &Entity::anchor)
      .Property("destory", &Entity::destory)
      .Method("AttachFaceAnchor", &Entity::AttachFaceAnchor, Defaults(nullptr))
      .Method("DetachFaceAnchor", &Entity::DetachFaceAnchor)
      .Method("Destroy", &Entity::Destroy);

  bind.Class<EntityRender>("Vek.TZ.EntityRender")
      .Static("Destroy", &EntityRender::Destroy)
      .Static("DetachAllAnchor", &EntityRender::DetachAllAnchor)
      .Static("GetRenderCount", &EntityRender::GetRenderCount);

  bind.Class<RenderAreaAdapt>("Vek.TZ.RenderAreaAdapt")
      .Static("SetSpriteRenderCallback", &RenderAreaAdapt::SetSpriteRenderCallback)
      .Static("Clear", &RenderAreaAdapt::Clear)
      .Static("Destroy", &RenderAreaAdapt::Destroy);
}

}  // namespace tz
