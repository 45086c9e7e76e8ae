#include "battle/models/pooled_model.h"
#include "battle/view/anchors/cell_anchors.h"
#include "battle/view/anchors/model_bound_anchors.h"
#include "battle/view/anchors/moveto_anchor.h"
#include "battle/view/anchors/parabola_anchor.h"
#include "battle/view/anchors/point_anchors.h"
#include "battle/view/anchors/sprite_aperture_anchor.h"
#include "battle/view/anchors/sprite_skill_area_anchor.h"
#include "engine/render/line_renderer.h"
#include "script/binding.h"

namespace tz {

using engine::Vector2;
using engine::Vector3;

SCRIPT_BINDINGS(Anchors) {
  bind.Class<IModelAnchor>("Vek.TZ.IModelAnchor")
      .Property("forzen", &IModelAnchor::forzen)
      .Property("position", &IModelAnchor::position)
      .Property("rotation", &IModelAnchor::rotation);
}

SCRIPT_BINDINGS(SpriteAnchors) {
  bind.Class<SpriteCenterAnchor, IModelAnchor>("Vek.TZ.SpriteCenterAnchor").Constructor<int>();
  bind.Class<FrameCenterAnchor, IModelAnchor>("Vek.TZ.FrameCenterAnchor").Constructor<int>();

  bind.Class<SpriteNormalAnchor, FrameCenterAnchor>("Vek.TZ.SpriteNormalAnchor")
      .Constructor<int>()
      .Method("BuildRotate", &SpriteNormalAnchor::BuildRotate);

  bind.Class<RoleCenterAnchor, IModelAnchor>("Vek.TZ.RoleCenterAnchor")
      .Constructor<int>()
      .Property("m_max_adjust", &RoleCenterAnchor::max_adjust, &RoleCenterAnchor::set_max_adjust)
      .Method("SetInput", &RoleCenterAnchor::SetInput)
      .Method("SetIsMoveSate", &RoleCenterAnchor::SetIsMoveSate);

  bind.Enum<ApertureType>("Vek.TZ.ApertureType");
  bind.Class<SpriteApertureAnchor, RoleCenterAnchor>("Vek.TZ.SpriteApertureAnchor")
      .Constructor<int, int, bool>()
      .Method("Input", &SpriteApertureAnchor::Input);

  using SkillArea = SpriteSkillAreaAnchor;
  bind.Enum<SkillAreaType>("Vek.TZ.SkillAreaType");
  bind.Class<SkillArea, IModelAnchor>("Vek.TZ.SpriteSkillAreaAnchor")
      .Constructor<int, int, bool>()
      .Method("Input", &SkillArea::Input)
      .Method("SetJoyInput", &SkillArea::SetJoyInput)
      .Method("SetIsMoveState", &SkillArea::SetIsMoveState)
      .Method("ShowOrHideModel", &SkillArea::ShowOrHideModel)
      .Method("SetLineRender", &SkillArea::SetLineRender)
      .Method("UpdateParabola", &SkillArea::UpdateParabola);
}

SCRIPT_BINDINGS(CellAnchors) {
  bind.Class<CellAnchor, IModelAnchor>("Vek.TZ.CellAnchor").Property("header", &CellAnchor::header);

  bind.Class<CellCenterAnchor, CellAnchor>("Vek.TZ.CellCenterAnchor")
      .Constructor<int, int, int, MapCellSide>()
      .Method("Translate", &CellCenterAnchor::Translate);

  bind.Class<BuildCenterAnchor, CellAnchor>("Vek.TZ.BuildCenterAnchor")
      .Constructor<int, int, int, MapCellSide, float>()
      .Method("Translate", &BuildCenterAnchor::Translate);

  using Rise = CellTransformAnchor;
  bind.Class<Rise, CellAnchor>("Vek.TZ.CellTransformAnchor")
      .Constructor<int, int, int, MapCellSide, float>()
      .Method("Translate", script::Pick<float, float, float, float>(&Rise::Translate))
      .Method("Translate", script::Pick<Vector3, float, base::Action>(&Rise::Translate));

  bind.Class<CellShakeAnchor, CellAnchor>("Vek.TZ.CellShakeAnchor")
      .Constructor<int, int, int, MapCellSide, float>()
      .Method("SetSpeed", &CellShakeAnchor::SetSpeed);

  bind.Class<CellRiffAnchor, CellAnchor>("Vek.TZ.CellRiffAnchor")
      .Constructor<int, int, int, MapCellSide, float, float, float, float, float>();
}

SCRIPT_BINDINGS(PointAnchors) {
  bind.Class<SimpleAnchor, IModelAnchor>("Vek.TZ.SimpleAnchor")
      .Constructor<float, float, float, int, int>();

  bind.Class<EffectTransformAnchor, IModelAnchor>("Vek.TZ.EffectTransformAnchor")
      .Constructor<float, float, float>()
      .Method("Translate", &EffectTransformAnchor::Translate);

  bind.Class<FixedAnchor, IModelAnchor>("Vek.TZ.FixedAnchor")
      .Constructor<>()
      .Method("SetAtSprite", &FixedAnchor::SetAtSprite)
      .Method("SetAtPosition", &FixedAnchor::SetAtPosition)
      .Method("SetAtPositionHeader", &FixedAnchor::SetAtPositionHeader)
      .Method("SetCellPosition", &FixedAnchor::SetCellPosition)
      .Method("SetCellPositionHeader", &FixedAnchor::SetCellPositionHeader)
      .Method("GetHeight", &FixedAnchor::GetHeight);
}

SCRIPT_BINDINGS(MotionAnchors) {
  bind.Class<MovetoAnchor, IModelAnchor>("Vek.TZ.MovetoAnchor")
      .Constructor<int, float>()
      .Property("fromPos", &MovetoAnchor::from_pos, &MovetoAnchor::set_from_pos)
      .Property("fromAltitude", &MovetoAnchor::from_altitude, &MovetoAnchor::set_from_altitude)
      .Property("targetPos", &MovetoAnchor::target_pos)
      .Property("targetAltitude", &MovetoAnchor::target_altitude)
      .Method("SetTargetBySpriteId", &MovetoAnchor::SetTargetBySpriteId)
      .Method("SetTargetByDistance", &MovetoAnchor::SetTargetByDistance)
      .Method("SetTargetByMoveTime", &MovetoAnchor::SetTargetByMoveTime);

  bind.Class<ParabolaAnchor, IModelAnchor>("Vek.TZ.ParabolaAnchor")
      .Constructor<Vector2, Vector2, float, int>()
      .Method("GetHeight", &ParabolaAnchor::GetHeight)
      .Method("GetPos", &ParabolaAnchor::GetPos)
      .Method("SetTargetCallback", &ParabolaAnchor::SetTargetCallback);
}

SCRIPT_BINDINGS(ModelBoundAnchors) {
  using Model = std::shared_ptr<PooledModel>;

  bind.Class<BoneModelAnchor, IModelAnchor>("Vek.TZ.BoneModelAnchor")
      .Constructor<Model, std::string>()
      .Method("SetDelta", &BoneModelAnchor::SetDelta);

  bind.Class<BoneUIAnchor, IModelAnchor>("Vek.TZ.BoneUIAnchor")
      .Constructor<Model, std::string, bool>()
      .Method("SetDelta", &BoneUIAnchor::SetDelta);

  bind.Class<SpriteUIAnchor, IModelAnchor>("Vek.TZ.SpriteUIAnchor").Constructor<Model>();

  bind.Class<SpriteConnectAnchor, IModelAnchor>("Vek.TZ.SpriteConnectAnchor")
      .Constructor<Model, Model, std::string, std::string>();

  bind.Class<CellAttachAnchor, IModelAnchor>("Vek.TZ.CellAttachAnchor")
      .Constructor<Model, float, float, float, float, float, float>();
}

}  // namespace tz
