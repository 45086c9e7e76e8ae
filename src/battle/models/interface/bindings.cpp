#include "battle/models/interface/sprite_ui_model.h"
#include "battle/models/interface/texture_manager.h"
#include "battle/models/interface/ui_effect_model.h"
#include "script/binding.h"
#include "ui/controls/c_texture.h"

namespace tz {
namespace {

using script::Defaults;

void MoveTo(UIEffectModel& effect, float x, float y, float z, float seconds,
            base::Action on_complete, bool snapping) {
  effect.DOLocalMove({x, y, z}, seconds, std::move(on_complete), snapping);
}

void ScaleEvenly(UIEffectModel& effect, float to, float seconds, base::Action on_complete) {
  effect.DOScale(engine::Vector3(to), seconds, std::move(on_complete));
}

}  // namespace

SCRIPT_BINDINGS(InterfaceModels) {
  bind.Class<InterfaceModel, PooledModel>("Vek.TZ.InterfaceModel")
      .Method("SetLoadEndCallBack", &InterfaceModel::SetLoadEndCallBack)
      .Method("ModelRotate", &InterfaceModel::ModelRotate)
      .Method("ModelScale", &InterfaceModel::ModelScale)
      .Method("ModelPosition", &InterfaceModel::ModelPosition)
      .Method("ModelLocalPosition", &InterfaceModel::ModelLocalPosition);

  bind.Class<NormalUIModel, InterfaceModel>("Vek.TZ.NormalUIModel")
      .Factory(&NormalUIModel::Create, Defaults(ResType::UI, 1.0f, nullptr));

  bind.Class<SpriteUIModel, InterfaceModel>("Vek.TZ.SpriteUIModel")
      .Factory(&SpriteUIModel::Create, Defaults(1.0f, nullptr))
      .Method("NormalShow", &SpriteUIModel::NormalShow);

  bind.Class<UIEffectModel, GameItemModel>("Vek.TZ.UIEffectModel")
      .Factory(&UIEffectModel::Create, Defaults(nullptr, nullptr))
      .Method("SetPosition", &UIEffectModel::SetPosition, Defaults(nullptr))
      .Method("SetRotation", &UIEffectModel::SetRotation)
      .Method("SetScale", &UIEffectModel::SetScale)
      .Method("SetOrderLayer", &UIEffectModel::SetOrderLayer)
      .Method("DOLocalMove", &UIEffectModel::DOLocalMove, Defaults(nullptr, false))
      .Method("DOLocalMove", &MoveTo, Defaults(nullptr, false))
      .Method("DOScale", &ScaleEvenly, Defaults(nullptr))
      .Method("DOScale", &UIEffectModel::DOScale, Defaults(nullptr))
      .Method("SetMaskArea", &UIEffectModel::SetMaskArea)
      .Method("InitMaskArea", &UIEffectModel::InitMaskArea);
}

SCRIPT_BINDINGS(RenderToTexture) {
  bind.Class<TextureManager>("Vek.TZ.TextureManager")
      .Singleton()
      .Method("SetRenderTexture", &TextureManager::SetRenderTexture, Defaults(nullptr))
      .Method("GetRenderTextureItem", &TextureManager::GetRenderTextureItem)
      .Method("Release", &TextureManager::Release)
      .Method("ReleaseAll", &TextureManager::ReleaseAll);

  bind.Class<TextureItem>("Vek.TZ.TextureItem")
      .Constructor<int>()
      .Method("CreateCamera", &TextureItem::CreateCamera)
      .Method("SetRenderTextureSize", &TextureItem::SetRenderTextureSize)
      .Method("CreateRenderTexture", &TextureItem::CreateRenderTexture)
      .Method("SetModel", &TextureItem::SetModel, Defaults(nullptr))
      .Method("ModelLoadEnd", &TextureItem::ModelLoadEnd)
      .Method("ModelLocalPosition", &TextureItem::ModelLocalPosition)
      .Method("ModelRotate", &TextureItem::ModelRotate)
      .Method("ModelScale", &TextureItem::ModelScale)
      .Method("Release", &TextureItem::Release);
}

}  // namespace tz
