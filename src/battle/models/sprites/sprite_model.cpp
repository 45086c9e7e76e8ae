/*
 * Runs a character's animation sequences by layer number, along with the turn of its upper body.
 * StartSpriteActive makes a layer's sequence on first use and restarts that one later. Render
 * steps the sequences and eases the turn, and LateUpdate then writes the turn to the bones.
 */
#include "battle/models/sprites/sprite_model.h"

#include <utility>

#include "assets/scene/layer_manager.h"
#include "base/text.h"
#include "battle/models/sequences/active_manager.h"

namespace tz {

std::shared_ptr<SpriteModel> SpriteModel::Create(AnchorPtr anchor, const std::string& name,
                                                 base::Action on_loaded) {
  auto model = Make<SpriteModel>(std::move(anchor));
  model->Load(name, ResType::ACTOR, std::move(on_loaded));
  return model;
}

void SpriteModel::OnInstanceArrived() { ParentUnder(LayerManager::Instance().ModelRoot()); }

std::shared_ptr<ActiveSequence> SpriteModel::FindLayer(int number) const {
  for (const Layer& layer : layers_) {
    if (layer.number == number) return layer.sequence;
  }
  return nullptr;
}

// A sequence wakes the components of its effects, which may change the layers.
template <class Visit>
void SpriteModel::ForEachLayer(Visit visit) {
  for (size_t i = 0; i < layers_.size() && game_item(); ++i) {
    // The index and this extra reference outlast a visit that adds or drops layers, where an
    // iterator into layers_ would dangle.
    const std::shared_ptr<ActiveSequence> sequence = layers_[i].sequence;
    visit(*sequence);
  }
}

void SpriteModel::StartSpriteActive(std::string active, int layer, float header_x, float header_y,
                                    float /*speed*/) {
  if (!game_item()) return;
  if (layer == AnimLayer::DownLayer && turn_.facing_backwards()) {
    active = base::ReplaceAll(active, "run", "run_f");
  }
  const ActiveInfoConfigVo* const config = ActiveManager::Instance().GetActiveVo(active);
  if (!config) return;

  std::shared_ptr<ActiveSequence> sequence = FindLayer(layer);
  if (!sequence) {
    sequence = std::make_shared<ActiveSequence>();
    layers_.push_back({layer, sequence});
  }
  sequence->Start(std::move(active), *config);

  // The instance is asked for again, since starting the sequence may have run code that gave it
  // back.
  if ((header_x == 0 && header_y == 0) || !game_item()) return;
  for (size_t i = 0; i < config->items.size(); ++i) {
    const std::optional<AnimItemConfigVo>& anim = config->items[i].anim;
    // The items share one heading. An item without an animation passes 0 seconds, which leaves the
    // turn's speed as it was.
    sequence->items()[i].angle =
        turn_.Start(game_item()->transform(), {header_x, 0, header_y}, anim ? anim->duration : 0);
  }
}

void SpriteModel::StopSpriteActive(int layer) {
  if (const auto sequence = FindLayer(layer)) sequence->Stop();
}

void SpriteModel::StopAllSpriteActive() {
  // The list is emptied first, so code reached from Clear finds no layers. StopSpriteActive, in
  // contrast, keeps the layer for its next start.
  for (const Layer& layer : std::exchange(layers_, {})) layer.sequence->Clear();
}

void SpriteModel::SpeedSpriteActive(float rate) {
  ForEachLayer([&](ActiveSequence& sequence) { sequence.SetSpeed(rate, game_item()); });
}

bool SpriteModel::IsSpriteActiving(const std::optional<std::string>& active, int layer) const {
  const auto sequence = FindLayer(layer);
  return sequence && sequence->name() == active;
}

void SpriteModel::ModelLocalPosition(float x, float y, float z) {
  if (engine::Transform* const child = first_child()) child->set_local_position({x, y, z});
}

void SpriteModel::Render(float cur_time, float tick) {
  GameItemModel::Render(cur_time, tick);
  ForEachLayer([&](ActiveSequence& sequence) {
    if (sequence.Step(*game_item(), cur_time, tick)) turn_.Release();
  });
  // Comes after the steps, so a turn released in this frame starts to ease back at once.
  turn_.Ease(tick);
}

void SpriteModel::LateUpdate() {
  if (game_item()) turn_.Apply(game_item()->transform());
}

void SpriteModel::Destroy() {
  StopActive();
  StopAllSpriteActive();
  GameItemModel::Destroy();
  // Comes last because it discards the list of iced renderers, which OnGivingBack needs to return
  // their materials.
  ResetLooks();
}

}  // namespace tz
