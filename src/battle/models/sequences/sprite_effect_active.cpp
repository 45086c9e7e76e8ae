/*
 * Borrows an effect from the pool, keeps it on its leader and gives it back at the end. The start
 * only asks for the instance, which may arrive frames later, while the frame step counts the
 * duration from the start regardless. The stage decides what becomes of an arrival: it is shown
 * while the item runs, and goes back to the pool once the item has ended.
 */
#include "battle/models/sequences/sprite_effect_active.h"

#include "assets/pools/game_model_pool.h"
#include "assets/scene/layer_manager.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace tz {

using engine::Handle;
using engine::Transform;

void SpriteEffectActive::OnStart(engine::GameObject& model) {
  model_ = model;
  if (stage_ != Stage::kPending) return;
  stage_ = Stage::kShowing;

  // Holds the item weakly, so that a request under way does not keep a dropped item alive.
  const auto receive = [weak = weak_from_this()](const Handle<GameItemObject>& effect) {
    if (!effect) return;
    const auto self = weak.lock();
    if (self && self->stage_ == Stage::kShowing) {
      self->Receive(effect);
    } else {
      effect->Release();
    }
  };
  GameModelPool::Instance().GetModel(config_.name, ResType::EFFECT, receive, Priority::DEFAULT,
                                     /*is_sync_load=*/false, kInstanceLimit);
}

void SpriteEffectActive::Receive(const Handle<GameItemObject>& effect) {
  effect_ = ItemLoan(*effect);
  engine::GameObject& root = effect->game_object();
  root.transform().SetParent(LayerManager::Instance().ModelRoot().transform());
  particles_ = root.GetComponentsInChildren<engine::ParticleSystem>(/*include_inactive=*/true);
  // A pooled instance can still carry the shader values of its last user.
  for (const auto& renderer : root.GetComponentsInChildren<engine::Renderer>()) {
    renderer->ClearPropertyBlock();
  }

  if (config_.bone.empty()) {
    Follow();
  } else if (model_) {
    for (const auto& part : model_->GetComponentsInChildren<Transform>(/*include_inactive=*/true)) {
      if (part->name() == config_.bone) bone_ = part;  // the last of that name
    }
  }
  Play();
}

void SpriteEffectActive::Follow() {
  // Without a bone of the configured name the effect follows the model itself; with neither it
  // stays where it is.
  const Handle<engine::GameObject> effect = effect_.instance();
  if (!effect || !(bone_ || model_)) return;
  const Transform& leader = bone_ ? *bone_ : model_->transform();
  effect->transform().set_position(leader.position());
  effect->transform().set_rotation(leader.rotation());
}

void SpriteEffectActive::Play() {
  if (!effect_.instance()) return;
  for (const auto& particles : particles_) {
    if (!particles) continue;
    particles->set_simulation_speed(speed_);
    particles->Play();
  }
}

bool SpriteEffectActive::OnRender(float /*cur_time*/, float tick) {
  elapsed_ += tick;
  Follow();
  return !IsActiving();
}

void SpriteEffectActive::OnEnd() {
  if (stage_ == Stage::kPending) return;  // it will still start when it is due
  stage_ = Stage::kEnded;
  particles_.clear();
  effect_.Release();
}

// Before the instance arrives this only stores the speed, which Receive then applies through Play.
// A configured 2 at rate 0.5 gives 1.
void SpriteEffectActive::SetSpeed(float rate) {
  speed_ = config_.speed * rate;
  Play();
}

}  // namespace tz
