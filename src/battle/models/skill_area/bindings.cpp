/*
 * Makes the skill area indicator available to scripts, with its factory and the calls that size,
 * aim and tint it.
 */
#include "battle/models/skill_area/sprite_skill_area_model.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

// The script's rang1 and rang2 arrive as length and spread, and the area's type decides what they
// mean. A rang2 of 0.06 opens a sector by 60 degrees, but makes a rectangle 0.12 wide. The aim
// counts in ranges and the paths in thousandths of a scene unit, so 1500 in a path is 1.5 on the
// ground.
SCRIPT_BINDINGS(SkillAreaModel) {
  bind.Class<SpriteSkillAreaModel, GameItemModel>("Vek.TZ.SpriteSkillAreaModel")
      .Factory(&SpriteSkillAreaModel::Create,
               Doc("anchor, strModelTemplate, skillAreaType, radius, rang1, rang2",
                   "The indicator of a skill area of a SkillAreaType; as SetSkillArea"))
      .Method(
          "SetSkillArea", &SpriteSkillAreaModel::SetSkillArea,
          Doc("radius, rang1, rang2",
              "Range, then length and width or inner radius; a sector opens rang2 * 1000 degrees"))
      .Method(
          "MoveInput", &SpriteSkillAreaModel::MoveInput,
          Doc("x, y, paths", "The aim in units of the range; paths of a rebound in thousandths"))
      .Method("SetJoyInput", &SpriteSkillAreaModel::SetJoyInput,
              Doc("joyHeaderx, joyHeadery", "The joystick's direction, for the anchor"))
      .Method("SetIsMoveState", &SpriteSkillAreaModel::SetIsMoveState,
              Doc("isMoveState", "Whether the role moves; new forecast only"))
      .Method("SelectColor", &SpriteSkillAreaModel::SelectColor, Doc("Tints the indicator blue"))
      .Method("YellowColor", &SpriteSkillAreaModel::YellowColor, Doc("Tints the indicator yellow"))
      .Method("CancelColor", &SpriteSkillAreaModel::CancelColor, Doc("Tints the indicator red"));
}

}  // namespace tz
