/*
 * Shows an effect in the interface and moves, scales, orders and clips it. The setters keep their
 * values in fields and apply them at once if the instance is there; otherwise OnInstanceArrived
 * applies them when it comes. Render hands the instance to its anchor, and running tweens end
 * before the instance is given back.
 */
#include "battle/models/interface/ui_effect_model.h"

#include "assets/scene/layer_manager.h"
#include "base/error.h"
#include "battle/models/effects/line_hand_over.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "ui/core/interface_root.h"
#include "ui/effects/c_effect.h"

namespace tz {

std::shared_ptr<UIEffectModel> UIEffectModel::Create(const std::string& name,
                                                     base::Action on_loaded,
                                                     engine::Handle<engine::GameObject> parent) {
  auto model = Make<UIEffectModel>(std::move(parent));
  model->Load(name, ResType::EFFECT, std::move(on_loaded));
  return model;
}

// Throws before it touches the instance if there is no interface root. The instance is off while
// its parent, pose and order change, so that it is not seen half placed; shown_ then decides
// whether it comes on.
void UIEffectModel::OnInstanceArrived() {
  if (!InterfaceRoot::object()) base::Throw("an interface effect needs the interface root");
  const int layer = InterfaceRoot::object()->layer();
  engine::GameObject& instance = *game_item();
  // The mask and the order stay on the instance in the pool.
  set_renderers(RendererSet::All(instance), /*restore=*/false)
      .ForEach([&](engine::Renderer& renderer) { renderer.game_object().set_layer(layer); });
  instance.set_layer(layer);
  instance.SetActive(false);
  ParentUnder(parent_ ? *parent_ : LayerManager::Instance().UIModelRoot());

  instance.GetOrAddComponent<CEffect>().set_raycast_target(false);
  instance.transform().set_local_scale(local_scale_);
  instance.transform().set_local_rotation(local_rotation_);
  instance.transform().set_local_position(local_position_);
  // Works on the renderers set above, so it cannot come before them.
  SetOrderLayer(order_);
  instance.SetActive(shown_);
  InitMaskArea();
}

void UIEffectModel::SetPosition(float x, float y, float z,
                                const engine::Handle<engine::GameObject>& parent) {
  local_position_ = {x, y, z};
  // The parent changes before the position, which is local to it.
  if (game_item() && parent) ParentUnder(*parent);
  ModelLocalPosition(x, y, z);
}

void UIEffectModel::SetRotation(float x, float y, float z) {
  local_rotation_ = engine::Euler(x, y, z);
  if (game_item()) game_item()->transform().set_local_rotation(local_rotation_);
}

void UIEffectModel::SetScale(float x, float y, float z) {
  local_scale_ = {x, y, z};
  if (game_item()) game_item()->transform().set_local_scale(local_scale_);
}

void UIEffectModel::SetOrderLayer(int order) {
  order_ = order;
  renderers().ForEach([order](engine::Renderer& renderer) { renderer.set_sorting_order(order); });
}

void UIEffectModel::ShowModel() {
  // Recorded so that a call made before the instance arrives still counts then.
  shown_ = true;
  GameItemModel::ShowModel();
}

void UIEffectModel::HideModel() {
  shown_ = false;
  GameItemModel::HideModel();
}

void UIEffectModel::DOLocalMove(engine::Vector3 to, float seconds, base::Action on_complete,
                                bool snapping) {
  // on_complete is dropped along with the tween, so without an instance it never runs.
  if (!game_item()) return;
  engine::Tween::LocalMove(game_item()->transform(), to, seconds)
      .SetSnapping(snapping)
      .OnComplete(std::move(on_complete));
}

void UIEffectModel::DOScale(engine::Vector3 to, float seconds, base::Action on_complete) {
  if (!game_item()) return;
  engine::Tween::Scale(game_item()->transform(), to, seconds).OnComplete(std::move(on_complete));
}

void UIEffectModel::SetMaskArea(float min_x, float max_x, float min_y, float max_y) {
  mask_ = Mask{min_x, max_x, min_y, max_y};
  InitMaskArea();
}

void UIEffectModel::InitMaskArea() {
  // The mask and the instance may come in either order. SetMaskArea and OnInstanceArrived both
  // call this, and whichever comes later does the work.
  if (!mask_ || !game_item()) return;
  RendererSet::All(*game_item()).ForEach([&](engine::Renderer& renderer) {
    engine::GameObject& part = renderer.game_object();
    const bool is_mesh = dynamic_cast<engine::MeshRenderer*>(&renderer) != nullptr;
    // Meshes and particle systems take the mask; other kinds of renderer are passed over.
    if (is_mesh || part.GetComponent<engine::ParticleSystem>()) mask_->WriteTo(renderer);
    if (is_mesh && part.active_self()) {  // a masked mesh starts its behaviours afresh
      part.SetActive(false);
      // Behaviours that run at the switch may remove the part or the instance, so both are checked
      // before it goes on again.
      if (game_item() && part.alive()) part.SetActive(true);
    }
  });
}

// SetMaskArea(0, 100, -50, 50) ends here as x from 0 to 100 and y from -50 to 50. The values go
// into the renderer's own property block.
void UIEffectModel::Mask::WriteTo(engine::Renderer& renderer) const {
  engine::PropertyBlock& block = renderer.EditPropertyBlock();
  block.SetFloat("_MaskRange", 1);
  block.SetFloat("_MinX", min_x);
  block.SetFloat("_MinY", min_y);
  block.SetFloat("_MaxX", max_x);
  block.SetFloat("_MaxY", max_y);
}

void UIEffectModel::Render(float cur_time, float tick) {
  // Tried at every Render until it succeeds, and not again after that.
  if (!anchor_served_) anchor_served_ = HandInstanceToAnchor(*this);
  GameItemModel::Render(cur_time, tick);
}

void UIEffectModel::Destroy() {
  StopActive();
  GameItemModel::Destroy();
}

// A tween left running would go on changing the transform of an instance that is back in the pool.
// The instance must still be held at this point.
void UIEffectModel::OnGivingBack() { engine::Tween::KillAllOf(game_item()->transform()); }

}  // namespace tz
