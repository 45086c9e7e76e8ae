/*
 * Makes the interface models and the render-to-texture slots known to scripts, in two separate
 * groups. Most entries go straight to members; two small adapters give the tweens a form that
 * takes plain numbers in place of a vector. Optional arguments are filled in from Defaults,
 * starting from the last parameter.
 */
#include "battle/models/interface/sprite_ui_model.h"
#include "battle/models/interface/texture_manager.h"
#include "battle/models/interface/ui_effect_model.h"
#include "script/binding.h"
#include "ui/controls/c_texture.h"

namespace tz {
namespace {

using script::Defaults;
using script::Doc;

// Packs three numbers into the vector that DOLocalMove wants. It shares its script name with the
// vector form: DOLocalMove(1, 2, 3, 0.5) arrives here and moves to (1, 2, 3) in half a second,
// with no callback and no snapping.
void MoveTo(UIEffectModel& effect, float x, float y, float z, float seconds,
            base::Action on_complete, bool snapping) {
  effect.DOLocalMove({x, y, z}, seconds, std::move(on_complete), snapping);
}

// One number serves for all three axes: 2 becomes (2, 2, 2).
void ScaleEvenly(UIEffectModel& effect, float to, float seconds, base::Action on_complete) {
  effect.DOScale(engine::Vector3(to), seconds, std::move(on_complete));
}

}  // namespace

SCRIPT_BINDINGS(InterfaceModels) {
  // A base without a factory. SetLoadEndCallBack can come too late, since a free instance arrives
  // while the model is still being made, and neither of the two factories based on this class
  // takes a callback. Scale and local position set before the arrival do not last either: the
  // arrival sets the factory's scale and a local position of 0.
  bind.Class<InterfaceModel, PooledModel>("Vek.TZ.InterfaceModel")
      .Method("SetLoadEndCallBack", &InterfaceModel::SetLoadEndCallBack,
              Doc("callback", "Called once when the instance arrives; replaces the one before"))
      .Method("ModelRotate", &InterfaceModel::ModelRotate,
              Doc("x, y, z", "The instance's rotation, in degrees"))
      .Method("ModelScale", &InterfaceModel::ModelScale,
              Doc("scale", "The instance's scale, the same on every axis"))
      .Method("ModelPosition", &InterfaceModel::ModelPosition,
              Doc("x, y, z", "The instance's position in the scene"))
      .Method("ModelLocalPosition", &InterfaceModel::ModelLocalPosition,
              Doc("x, y, z", "The instance's local position"));

  // Create declares no defaults of its own, so these hold for scripts alone: with just an anchor
  // and a name, the template is of kind UI, at scale 1, under the common root.
  bind.Class<NormalUIModel, InterfaceModel>("Vek.TZ.NormalUIModel")
      .Factory(&NormalUIModel::Create, Defaults(ResType::UI, 1.0f, nullptr),
               Doc("anchor, strUITemplate, resType, scale, parent",
                   "A template of that kind in the interface; under \"UIModel\" without parent"));

  // Takes no resource kind, unlike the class above, so the third argument here is already the
  // scale.
  bind.Class<SpriteUIModel, InterfaceModel>("Vek.TZ.SpriteUIModel")
      .Factory(&SpriteUIModel::Create, Defaults(1.0f, nullptr),
               Doc("anchor, strUITemplate, scale, parent",
                   "An actor in the interface; its sequences start without waiting"))
      .Method("NormalShow", &SpriteUIModel::NormalShow, Doc("Makes every renderer opaque"));

  // Based on GameItemModel and not on InterfaceModel, so it has sequences but no
  // SetLoadEndCallBack; its callback goes to the factory. The factory takes no anchor either, and
  // the pose is set through SetPosition, SetRotation and SetScale. The two DOScale forms have
  // equally many parameters, so only the type of the first, number or vector, tells them apart.
  bind.Class<UIEffectModel, GameItemModel>("Vek.TZ.UIEffectModel")
      .Factory(&UIEffectModel::Create, Defaults(nullptr, nullptr),
               Doc("strModelTemplate, callback, parent",
                   "An interface effect, under parent or \"UIModel\"; callback() when it arrives"))
      .Method("SetPosition", &UIEffectModel::SetPosition, Defaults(nullptr),
              Doc("x, y, z, parentObj", "The local position, under parentObj when given"))
      .Method("SetRotation", &UIEffectModel::SetRotation,
              Doc("x, y, z", "The local rotation, in degrees"))
      .Method("SetScale", &UIEffectModel::SetScale, Doc("x, y, z", "The local scale"))
      .Method("SetOrderLayer", &UIEffectModel::SetOrderLayer,
              Doc("orderlayer", "The sorting order of every renderer; 1"))
      .Method("DOLocalMove", &UIEffectModel::DOLocalMove, Defaults(nullptr, false),
              Doc("to, duration, callback, snapping",
                  "Tweens the local position over seconds; callback() at the end"))
      .Method("DOLocalMove", &MoveTo, Defaults(nullptr, false),
              Doc("toX, toY, toZ, duration, callback, snapping",
                  "Tweens the local position over seconds; callback() at the end"))
      .Method("DOScale", &ScaleEvenly, Defaults(nullptr),
              Doc("to, duration, callback", "Tweens to an even scale over seconds; callback()"))
      .Method("DOScale", &UIEffectModel::DOScale, Defaults(nullptr),
              Doc("to, duration, callback", "Tweens the local scale over seconds; callback()"))
      .Method("SetMaskArea", &UIEffectModel::SetMaskArea,
              Doc("minX, maxX, minY, maxY", "Clips the effect to the rectangle"))
      .Method("InitMaskArea", &UIEffectModel::InitMaskArea,
              Doc("Applies the rectangle given, once the instance is there"));
}

SCRIPT_BINDINGS(RenderToTexture) {
  // Bound as a singleton, without a factory or constructor, so scripts share one manager and its
  // slots. A slot taken with GetRenderTextureItem has to be given back through Release, as
  // ReleaseAll frees nothing.
  bind.Class<TextureManager>("Vek.TZ.TextureManager")
      .Singleton()
      .Method("SetRenderTexture", &TextureManager::SetRenderTexture, Defaults(nullptr),
              Doc("tex, strUITemplate, width, height, callback",
                  "Shows an actor in tex, in pixels; callback() when it arrives"))
      .Method("GetRenderTextureItem", &TextureManager::GetRenderTextureItem,
              Doc("A released slot, or a new one"))
      .Method("Release", &TextureManager::Release,
              Doc("item", "Releases the slot for reuse; once per use"))
      .Method("ReleaseAll", &TextureManager::ReleaseAll, Doc("Does nothing"));

  // Can be constructed directly with a number, apart from the manager: 3 names its camera
  // "renderTex_3". To resize what the widget shows, use SetRenderTextureSize; CreateRenderTexture
  // leaves the camera's texture as it is.
  bind.Class<TextureItem>("Vek.TZ.TextureItem")
      .Constructor<int>(Doc("idx", "A slot with its camera, named \"renderTex_\" and idx"))
      .Method("CreateCamera", &TextureItem::CreateCamera,
              Doc("go", "Makes the slot's camera under go, unless it has one"))
      .Method("SetRenderTextureSize", &TextureItem::SetRenderTextureSize,
              Doc("width, height", "The texture's size in pixels, shown in the widget"))
      .Method(
          "CreateRenderTexture", &TextureItem::CreateRenderTexture,
          Doc("width, height", "A texture of that size in pixels, kept; the camera's unchanged"))
      .Method(
          "SetModel", &TextureItem::SetModel, Defaults(nullptr),
          Doc("tex, strName, callback",
              "Shows the actor of that name in tex, \"100\" for Actor.Prefabs.Pre_100; callback() "
              "when it arrives"))
      .Method("ModelLoadEnd", &TextureItem::ModelLoadEnd, Doc("Calls the callback of SetModel"))
      .Method("ModelLocalPosition", &TextureItem::ModelLocalPosition,
              Doc("x, y, z", "The actor's local position"))
      .Method("ModelRotate", &TextureItem::ModelRotate,
              Doc("x, y, z", "The actor's rotation, in degrees"))
      .Method("ModelScale", &TextureItem::ModelScale,
              Doc("scale", "The actor's scale, the same on every axis"))
      .Method("Release", &TextureItem::Release,
              Doc("Destroys the actor and gives the texture back"));
}

}  // namespace tz
