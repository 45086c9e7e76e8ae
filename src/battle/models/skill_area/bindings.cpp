#include "battle/models/skill_area/sprite_skill_area_model.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(SkillAreaModel) {
  bind.Class<SpriteSkillAreaModel, GameItemModel>("Vek.TZ.SpriteSkillAreaModel")
      .Factory(&SpriteSkillAreaModel::Create)
      .Method("SetSkillArea", &SpriteSkillAreaModel::SetSkillArea)
      .Method("MoveInput", &SpriteSkillAreaModel::MoveInput)
      .Method("SetJoyInput", &SpriteSkillAreaModel::SetJoyInput)
      .Method("SetIsMoveState", &SpriteSkillAreaModel::SetIsMoveState)
      .Method("SelectColor", &SpriteSkillAreaModel::SelectColor)
      .Method("YellowColor", &SpriteSkillAreaModel::YellowColor)
      .Method("CancelColor", &SpriteSkillAreaModel::CancelColor);
}

}  // namespace tz
