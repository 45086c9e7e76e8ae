/*
 * Makes the character model available to scripts: its sequences, tints, fades, hit and freeze
 * effects. Most calls go straight to members of SpriteModel. The joystick direction and the move
 * state go through free functions instead, as they are meant for a role-centre anchor and not for
 * the model itself.
 */
#include "battle/models/sprites/role_input.h"
#include "battle/models/sprites/sprite_model.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

// The names in quotes are what scripts call, and they may differ from the C++ ones: SetInput runs
// SetRoleInput, for instance. Renaming a C++ function therefore leaves scripts alone, while
// changing a quoted name breaks those that use it. The order of the parameters is part of the same
// agreement.
SCRIPT_BINDINGS(SpriteModel) {
  using script::Defaults;

  // Defaults stand for the last parameters. StartSpriteActive has five and gives four, so a call
  // with just "hero_attack" plays on layer 0 with a direction of 0, 0 and a speed of 1, and a
  // model can be created without a completion. Sequences are addressed by layer, but tints by
  // their colour: what SetColor added with 255, 0, 0, 255 is taken off by passing ResetColor the
  // same four numbers.
  bind.Class<SpriteModel, GameItemModel>("Vek.TZ.SpriteModel")
      .Factory(&SpriteModel::Create, Defaults(nullptr),
               Doc("anchor, strModelTemplate, completion",
                   "A character model of an actor template, \"100\" for Actor.Prefabs.Pre_100; "
                   "completion() when it arrives"))
      .Method(
          "StartSpriteActive", &SpriteModel::StartSpriteActive, Defaults(0, 0.0f, 0.0f, 1.0f),
          Doc("active, layer, headerx, headery, fltSpeed",
              "Starts a sequence of ActiveConfig on a layer, \"hero_attack\"; nothing before the "
              "instance; fltSpeed not used"))
      .Method("StopSpriteActive", &SpriteModel::StopSpriteActive,
              Doc("layer", "Stops the layer's sequence"))
      .Method("StopAllSpriteActive", &SpriteModel::StopAllSpriteActive,
              Doc("Stops and forgets the sequences of every layer"))
      .Method("SpeedSpriteActive", &SpriteModel::SpeedSpriteActive,
              Doc("fltRate", "The speed of every layer's sequence; 0 halts, 1 as authored"))
      .Method("IsSpriteActiving", &SpriteModel::IsSpriteActiving,
              Doc("active, layer", "Whether the layer's sequence has that name, \"hero_attack\""))
      .Method("ModelScale", &SpriteModel::ModelScale,
              Doc("scale", "The instance's scale, the same on every axis"))
      .Method("ModelLocalPosition", &SpriteModel::ModelLocalPosition,
              Doc("x, y, z", "The local position of the instance's first child"))
      .Method("SetInput", &SetRoleInput,
              Doc("x, y", "The joystick's direction, for a role-centre anchor"))
      .Method("SetIsMoveState", &SetRoleMoveState,
              Doc("isMoveState", "Whether the role moves, for a role-centre anchor"))
      .Method("SetColor", &SpriteModel::SetColor,
              Doc("r, g, b, a", "Tints the renderers, 0 to 255; tints stack"))
      .Method("ResetColor", &SpriteModel::ResetColor,
              Doc("r, g, b, a", "Takes that tint off the stack"))
      .Method("GetCurrentColor", &SpriteModel::GetCurrentColor,
              Doc("r, g, b, a -> r, g, b, a", "The tint shown now, 0 to 255"))
      .Method("Crazed", &SpriteModel::Crazed, Doc("Tints with the crazed colour, over other tints"))
      .Method("UnCrazed", &SpriteModel::UnCrazed, Doc("Takes the crazed tint off"))
      .Method("SetAlpha", &SpriteModel::SetAlpha, Doc("a", "Opacity, 0 to 255 for opaque"))
      .Method("NormalShow", &SpriteModel::NormalShow, Doc("Fades the model in"))
      .Method("NormalHide", &SpriteModel::NormalHide,
              Doc("Fades the model out; false without an instance"))
      .Method("ShowNow", &SpriteModel::ShowNow, Doc("Shows the model at once, ending fades"))
      .Method("Stealth", &SpriteModel::Stealth, Doc("Fades the model to half transparency"))
      .Method("DeathDisappear", &SpriteModel::DeathDisappear,
              Doc("Fades the model out for death, ending hidden"))
      .Method("BeAttack", &SpriteModel::BeAttack, Doc("Flashes and shakes the model for a hit"))
      .Method(
          "Frozen", &SpriteModel::Frozen,
          Doc("materialName",
              "Freezes the model in a material of Perfor.Materials, \"Ice\"; only the first name "
              "given is loaded"))
      .Method("Unfreeze", &SpriteModel::Unfreeze, Doc("Thaws the model"));
}

}  // namespace tz
