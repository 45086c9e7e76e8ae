#include "battle/models/effects/normal_model.h"
#include "battle/models/effects/scene_effect_model.h"
#include "battle/models/effects/sprite_effect_model.h"
#include "battle/models/sprites/role_input.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(EffectModels) {
  using script::Defaults;

  bind.Class<SwitchableModel, GameItemModel>("Vek.TZ.SwitchableModel")
      .Method("NormalShow", &SwitchableModel::NormalShow)
      .Method("NormalHide", &SwitchableModel::NormalHide);

  bind.Class<SpriteEffectModel, SwitchableModel>("Vek.TZ.SpriteEffectModel")
      .Factory(&SpriteEffectModel::Create, Defaults(nullptr))
      .Method("SetInput", &SetRoleInput)
      .Method("SetIsMoveState", &SetRoleMoveState);

  bind.Class<SceneEffectModel, GameItemModel>("Vek.TZ.SceneEffectModel")
      .Factory(&SceneEffectModel::Create)
      .Method("Process", &SceneEffectModel::Process)
      .Method("Render", &SceneEffectModel::Render)
      .Method("Translate", &SceneEffectModel::Translate);

  bind.Class<NormalModel, SwitchableModel>("Vek.TZ.NormalModel")
      .Factory(&NormalModel::Create, Defaults(ResType::EFFECT, nullptr))
      .Method("Process", &NormalModel::Process)
      .Method("Render", &NormalModel::Render)
      .Method("ModelRotate", &NormalModel::ModelRotate)
      .Method("ModelScale", &NormalModel::ModelScale)
      .Method("ModelLocalPosition", &NormalModel::ModelLocalPosition)
      .Method("BuildRotate", &NormalModel::BuildRotate);
}

}  // namespace tz
