#include "battle/models/sprites/role_input.h"
#include "battle/models/sprites/sprite_model.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(SpriteModel) {
  using script::Defaults;

  bind.Class<SpriteModel, GameItemModel>("Vek.TZ.SpriteModel")
      .Factory(&SpriteModel::Create, Defaults(nullptr))
      .Method("StartSpriteActive", &SpriteModel::StartSpriteActive, Defaults(0, 0.0f, 0.0f, 1.0f))
      .Method("StopSpriteActive", &SpriteModel::StopSpriteActive)
      .Method("StopAllSpriteActive", &SpriteModel::StopAllSpriteActive)
      .Method("SpeedSpriteActive", &SpriteModel::SpeedSpriteActive)
      .Method("IsSpriteActiving", &SpriteModel::IsSpriteActiving)
      .Method("ModelScale", &SpriteModel::ModelScale)
      .Method("ModelLocalPosition", &SpriteModel::ModelLocalPosition)
      .Method("SetInput", &SetRoleInput)
      .Method("SetIsMoveState", &SetRoleMoveState)
      .Method("SetColor", &SpriteModel::SetColor)
      .Method("ResetColor", &SpriteModel::ResetColor)
      .Method("GetCurrentColor", &SpriteModel::GetCurrentColor)
      .Method("Crazed", &SpriteModel::Crazed)
      .Method("UnCrazed", &SpriteModel::UnCrazed)
      .Method("SetAlpha", &SpriteModel::SetAlpha)
      .Method("NormalShow", &SpriteModel::NormalShow)
      .Method("NormalHide", &SpriteModel::NormalHide)
      .Method("ShowNow", &SpriteModel::ShowNow)
      .Method("Stealth", &SpriteModel::Stealth)
      .Method("DeathDisappear", &SpriteModel::DeathDisappear)
      .Method("BeAttack", &SpriteModel::BeAttack)
      .Method("Frozen", &SpriteModel::Frozen)
      .Method("Unfreeze", &SpriteModel::Unfreeze);
}

}  // namespace tz
