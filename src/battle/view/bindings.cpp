/*
 * Makes entities, the render list and the render area available to scripts. Entities are objects
 * that scripts create through Entity::Make and then place or destroy, while EntityRender and
 * RenderAreaAdapt offer static functions that act on shared state. The quoted names are what
 * scripts see, separate from the C++ names, so changing one breaks the scripts that use it.
 */
#include "battle/view/entity.h"
#include "battle/view/entity_render.h"
#include "battle/view/render_area_adapt.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

SCRIPT_BINDINGS(BattleView) {
  using script::Defaults;

  // The two factories differ in their first argument: a bool makes an entity with a null base
  // anchor, an anchor makes one placed by it. Position and rotation can be written, while `anchor`
  // and `destory` are read-only; a script changes them through the attach, detach and Destroy
  // methods.
  bind.Class<Entity>("Vek.TZ.Entity")
      .Factory([](bool optimize) { return Entity::Make(nullptr, optimize); }, Defaults(false),
               Doc("bOptimize", "An entity without anchor; optimised ones render only when asked"))
      .Factory([](AnchorPtr anchor, bool optimize) { return Entity::Make(anchor, optimize); },
               Defaults(false), Doc("anchor, bOptimize", "An entity placed by its base anchor"))
      .Property("position", &Entity::position, &Entity::set_position,
                Doc("Where it stands, in scene coordinates"))
      .Property("rotation", &Entity::rotation, &Entity::set_rotation, Doc("Which way it faces"))
      .Property("anchor", &Entity::anchor, Doc("The face anchor, else the base anchor, or nil"))
      .Property("destory", &Entity::destory, Doc("Whether it has been destroyed"))
      .Method("AttachFaceAnchor", &Entity::AttachFaceAnchor, Defaults(nullptr),
              Doc("anchor, cbDetach",
                  "Places it by anchor over the base; false if it has one; cbDetach(entity) after"))
      .Method("DetachFaceAnchor", &Entity::DetachFaceAnchor,
              Doc("Gives placement back to the base anchor and calls the detach callback"))
      .Method("Destroy", &Entity::Destroy, Doc("Leaves the render list at the next frame"));

  // Destroy here empties the list as a whole, unlike Destroy on an Entity, which ends that one
  // entity.
  bind.Class<EntityRender>("Vek.TZ.EntityRender")
      .Static("Destroy", &EntityRender::Destroy,
              Doc("Forgets every entity without destroying it, and the own role's position"))
      .Static("DetachAllAnchor", &EntityRender::DetachAllAnchor,
              Doc("Detaches the face anchor of every entity but the cell models"))
      .Static("GetRenderCount", &EntityRender::GetRenderCount,
              Doc("How many entities are on the render list"));

  // Clear keeps the callbacks, so reporting can go on afterwards; after Destroy a script has to
  // set them again.
  bind.Class<RenderAreaAdapt>("Vek.TZ.RenderAreaAdapt")
      .Static("SetSpriteRenderCallback", &RenderAreaAdapt::SetSpriteRenderCallback,
              Doc("renderSpriteAction, renderCellAction",
                  "(handle, spriteId, spriteType) and (handle, x, y, z); handle 1 shows, 0 hides"))
      .Static("Clear", &RenderAreaAdapt::Clear,
              Doc("Forgets the shown sprites and the window centre, reporting nothing"))
      .Static("Destroy", &RenderAreaAdapt::Destroy,
              Doc("As Clear, and drops the callbacks and the queued cell steps"));
}

}  // namespace tz
