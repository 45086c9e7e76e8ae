/*
 * Makes the battle effects known to scripts. The factories go to the Create functions, which both
 * make a model and start loading its template, so a script gets the model back whether or not its
 * instance is there. Anchor-specific methods such as Translate and BuildRotate do nothing under
 * another kind of anchor.
 */
#include "battle/models/effects/normal_model.h"
#include "battle/models/effects/scene_effect_model.h"
#include "battle/models/effects/sprite_effect_model.h"
#include "battle/models/sprites/role_input.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

SCRIPT_BINDINGS(EffectModels) {
  using script::Defaults;

  // Has no factory, and only brings the renderer switches to the two classes below that name it as
  // their base.
  bind.Class<SwitchableModel, GameItemModel>("Vek.TZ.SwitchableModel")
      .Method("NormalShow", &SwitchableModel::NormalShow, Doc("Switches every renderer on"))
      .Method("NormalHide", &SwitchableModel::NormalHide,
              Doc("Switches every renderer off; false without an instance"));

  // SetInput and SetIsMoveState are bound to free functions, not to members of the model. The
  // completion may be left out, and also runs when the template fails to load, so it is no proof
  // of an instance.
  bind.Class<SpriteEffectModel, SwitchableModel>("Vek.TZ.SpriteEffectModel")
      .Factory(&SpriteEffectModel::Create, Defaults(nullptr),
               Doc("anchor, strModelTemplate, completion",
                   "An effect on a character, shown from its first placed frame; completion()"))
      .Method("SetInput", &SetRoleInput,
              Doc("x, y", "The joystick's direction, for a role-centre anchor"))
      .Method("SetIsMoveState", &SetRoleMoveState,
              Doc("isMoveState", "Whether the role moves, for a role-centre anchor"));

  // Based on GameItemModel directly, so NormalShow and NormalHide are not available here. Both
  // factory arguments are required.
  bind.Class<SceneEffectModel, GameItemModel>("Vek.TZ.SceneEffectModel")
      .Factory(
          &SceneEffectModel::Create,
          Doc("anchor, strModelTemplate", "An effect standing in the scene; hiding lasts a frame"))
      .Method("Process", &SceneEffectModel::Process,
              Doc("curTime, tick", "The logic step, in seconds; the render list calls it"))
      .Method("Render", &SceneEffectModel::Render,
              Doc("curTime, tick", "The frame step, in seconds; the render list calls it"))
      .Method("Translate", &SceneEffectModel::Translate,
              Doc("x, y, z, speed", "Glides an effect-transform anchor along the offset"));

  // The defaults repeat those declared for NormalModel::Create and must be changed together with
  // them. Arrival of the instance sets its scale to 1, whatever ModelScale was given before.
  bind.Class<NormalModel, SwitchableModel>("Vek.TZ.NormalModel")
      .Factory(&NormalModel::Create, Defaults(ResType::EFFECT, nullptr),
               Doc("anchor, strModelTemplate, resType, completion",
                   "A model of any template of that kind; completion() when it arrives"))
      .Method("Process", &NormalModel::Process,
              Doc("curTime, tick", "The logic step, in seconds; the render list calls it"))
      .Method("Render", &NormalModel::Render,
              Doc("curTime, tick", "The frame step, in seconds; the render list calls it"))
      .Method("ModelRotate", &NormalModel::ModelRotate,
              Doc("x, y, z", "The instance's rotation in degrees, until the anchor places it"))
      .Method("ModelScale", &NormalModel::ModelScale,
              Doc("scale", "The instance's scale, the same on every axis"))
      .Method("ModelLocalPosition", &NormalModel::ModelLocalPosition,
              Doc("x, y, z", "The instance's local position"))
      .Method("BuildRotate", &NormalModel::BuildRotate,
              Doc("speed", "Spins a sprite-normal anchor, in degrees a second"));
}

}  // namespace tz
