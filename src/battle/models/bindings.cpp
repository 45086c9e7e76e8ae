#include "battle/models/game_item_model.h"
#include "engine/scene/game_object.h"
#include "script/binding.h"

namespace tz {
namespace {

template <class Model>
std::shared_ptr<Model> MakeBare(AnchorPtr anchor, bool optimize, bool lit) {
  return Entity::Make<Model>(std::move(anchor), optimize, lit);
}

}  // namespace

SCRIPT_BINDINGS(ModelBases) {
  using script::Defaults;

  bind.Class<TzRenderModel, Reflor>("Vek.TZ.TzRenderModel")
      .Factory(&MakeBare<TzRenderModel>, Defaults(false, false))
      .Method("StartActive", &TzRenderModel::StartActive, Defaults(0.0f, 0.0f, 1.0f))
      .Method("StopActive", &TzRenderModel::StopActive)
      .Method("StopActive", &TzRenderModel::StopNamedActive)
      .Method("IsActiving", &TzRenderModel::IsActiving)
      .Method("PauseActive", &TzRenderModel::PauseActive)
      .Method("ResumeActive", &TzRenderModel::ResumeActive)
      .Method("SpeedActive", &TzRenderModel::SpeedActive)
      .Method("HideModel", &TzRenderModel::HideModel)
      .Method("ShowModel", &TzRenderModel::ShowModel)
      .Method("IsShow", &TzRenderModel::IsShow);

  bind.Class<PooledModel, TzRenderModel>("Vek.TZ.PooledModel")
      .Property("gameItem", &PooledModel::game_item);

  bind.Class<GameItemModel, PooledModel>("Vek.TZ.GameItemModel")
      .Factory(&MakeBare<GameItemModel>, Defaults(false, false));
}

}  // namespace tz
