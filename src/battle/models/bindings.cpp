/*
 * Makes the basic render models known to scripts, each class naming its base so that the sequence
 * and visibility methods are bound once, on TzRenderModel. The other two add only the pooled
 * instance and a factory.
 */
#include "battle/models/game_item_model.h"
#include "engine/scene/game_object.h"
#include "script/binding.h"

namespace tz {
namespace {

// Makes the model without loading a template, so no instance is ever asked for here.
template <class Model>
std::shared_ptr<Model> MakeBare(AnchorPtr anchor, bool optimize, bool lit) {
  return Entity::Make<Model>(std::move(anchor), optimize, lit);
}

}  // namespace

using script::Doc;

SCRIPT_BINDINGS(ModelBases) {
  using script::Defaults;

  // A member pointer carries no default arguments, so Defaults gives them again for the last
  // parameters: StartActive("hero_attack") passes 0, 0 and 1. StopActive is bound twice, and the
  // two differ by their argument: with a name it leaves the sequence running.
  bind.Class<TzRenderModel, Reflor>("Vek.TZ.TzRenderModel")
      .Factory(&MakeBare<TzRenderModel>, Defaults(false, false),
               Doc("anchor, bOptimize, breflor",
                   "A bare model that only keeps its anchor's pose; "
                   "breflor lights it"))
      .Method("StartActive", &TzRenderModel::StartActive, Defaults(0.0f, 0.0f, 1.0f),
              Doc("active, headerx, headery, fltSpeed",
                  "Starts the sequence of ActiveConfig of that name, \"hero_attack\""))
      .Method("StopActive", &TzRenderModel::StopActive, Doc("Stops the running sequence"))
      .Method("StopActive", &TzRenderModel::StopNamedActive, Doc("active", "Does nothing"))
      .Method("IsActiving", &TzRenderModel::IsActiving,
              Doc("active", "Whether the running sequence has that name, \"hero_attack\""))
      .Method("PauseActive", &TzRenderModel::PauseActive, Doc("Pauses the running sequence"))
      .Method("ResumeActive", &TzRenderModel::ResumeActive, Doc("Resumes the running sequence"))
      .Method("SpeedActive", &TzRenderModel::SpeedActive,
              Doc("fltRate", "The running sequence's speed; 1 as authored"))
      .Method("HideModel", &TzRenderModel::HideModel, Doc("Switches the instance off"))
      .Method("ShowModel", &TzRenderModel::ShowModel, Doc("Switches the instance on"))
      .Method("IsShow", &TzRenderModel::IsShow,
              Doc("Whether the instance is there and switched on"));

  // There is no factory here: the class serves as the base of others and gives them `gameItem`.
  bind.Class<PooledModel, TzRenderModel>("Vek.TZ.PooledModel")
      .Property("gameItem", &PooledModel::game_item,
                Doc("The root of the pooled instance; nil until it arrives and after Destroy"));

  bind.Class<GameItemModel, PooledModel>("Vek.TZ.GameItemModel")
      .Factory(&MakeBare<GameItemModel>, Defaults(false, false),
               Doc("anchor, bOptimize, breflor", "A bare model that never gets an instance"));
}

}  // namespace tz
