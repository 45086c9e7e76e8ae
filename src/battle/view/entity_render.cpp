/*
 * Owns the entities and steps those on the render list. An unoptimised entity is listed when it is
 * registered; an optimised one waits in `queued` until the next Render merges it. Render then
 * steps the list, takes off what is destroyed or has no reason left, and lets go of destroyed
 * entities. A listed entity stays in the registry at least until it is off the list, so Destroy
 * reaches every `listed_` flag through the registry.
 */
#include "battle/view/entity_render.h"

#include <map>
#include <vector>

#include "base/process_state.h"
#include "battle/view/anchors/copy_role_center_anchor.h"
#include "battle/view/entity.h"
#include "engine/device/console.h"

namespace tz {
namespace {

using EntityPtr = std::shared_ptr<Entity>;

struct Entities {
  std::map<uint64_t, EntityPtr> registry;
  uint64_t last_key = 0;
  std::vector<EntityPtr> queued;
  std::vector<EntityPtr> listed;
  // Those of the listed, in the same order, whose class has a late step: the late pass reads no
  // other entity.
  std::vector<EntityPtr> late;
  std::vector<EntityPtr> destroyed;  // so that finding them takes no walk of the registry
};

Entities& State() { return base::ProcessState<Entities>::Get(); }

// Reaches the entities that join on the way, and survives the list being emptied.
template <class Step>
void ForEach(const std::vector<EntityPtr>& list, Step step) {
  for (size_t i = 0; i < list.size(); ++i) {
    // A copy, since a step may grow the list and move its storage, or clear it and drop the last
    // other reference to the entity.
    const EntityPtr entity = list[i];
    step(*entity);
  }
}

}  // namespace

void EntityRender::List(const std::shared_ptr<Entity>& entity) {
  entity->listed_ = true;
  State().listed.push_back(entity);
  if (entity->late_update_) State().late.push_back(entity);
}

bool EntityRender::AddEntity(Entity& entity) {
  if (entity.registry_key_ != 0) return false;
  Entities& state = State();
  entity.registry_key_ = ++state.last_key;
  // Keys only grow, so the end is the right hint and the registry runs in order of creation. They
  // start at 1, which leaves 0 to mean unregistered.
  state.registry.emplace_hint(state.registry.end(), state.last_key, entity.shared_from_this());
  if (!entity.boptimize()) List(entity.shared_from_this());
  return true;
}

bool EntityRender::AddRender(Entity& entity) {
  if (entity.registry_key_ == 0) return false;
  // Not listed at once: an entity marked as left stays in `listed` until the pass ends, and adding
  // it now could list it twice. It may be queued more than once, which MergeQueued filters out.
  State().queued.push_back(entity.shared_from_this());
  return true;
}

void EntityRender::NoteDestroyed(Entity& entity) {
  State().destroyed.push_back(entity.shared_from_this());
}

void EntityRender::Process(FixedNum cur_time, FixedNum tick) {
  ForEach(State().listed,
          [&](Entity& entity) { engine::Guarded([&] { entity.Process(cur_time, tick); }); });
}

void EntityRender::Render(float cur_time, float tick) {
  MergeQueued();

  bool any_left = false;
  ForEach(State().listed, [&](Entity& entity) {
    engine::Guarded([&] { entity.Render(cur_time, tick); });
    // Tested after the step, so an entity whose last reason has gone still gets one final step. It
    // is only marked here, because erasing would shift the indices ForEach is using.
    if (entity.destory() || (entity.boptimize() && !entity.optrender())) {
      entity.listed_ = false;
      any_left = true;
    }
  });
  if (any_left) {
    const auto left = [](const EntityPtr& one) { return !one->listed_; };
    std::erase_if(State().listed, left);
    std::erase_if(State().late, left);
  }

  DropDestroyed();
}

void EntityRender::MergeQueued() {
  Entities& state = State();
  for (const EntityPtr& entity : state.queued) {
    if (entity->listed_ || entity->registry_key_ == 0) continue;
    List(entity);
  }
  state.queued.clear();
}

void EntityRender::DropDestroyed() {
  Entities& state = State();
  std::erase_if(state.destroyed, [&](const EntityPtr& entity) {
    if (entity->listed_) return false;  // its last frame is still to come
    // After Destroy the key may already be 0. No entity is registered under 0, so the erase then
    // finds nothing.
    state.registry.erase(std::exchange(entity->registry_key_, 0));
    entity->DropCallbacks();
    return true;
  });
}

void EntityRender::LateRender() {
  ForEach(State().late, [](Entity& entity) { engine::Guarded([&] { entity.LateUpdate(); }); });
}

void EntityRender::DetachAllAnchor() {
  // Detaching runs callbacks that may register entities or empty the registry, so the walk over it
  // is finished first.
  std::vector<EntityPtr> entities;
  for (const auto& [key, entity] : State().registry) {
    if (!entity->keeps_face_anchor()) entities.push_back(entity);
  }
  for (const EntityPtr& entity : entities) engine::Guarded([&] { entity->DetachFaceAnchor(); });
}

void EntityRender::Destroy() {
  Entities& state = State();
  for (const auto& [key, entity] : state.registry) {
    // With its key back at 0, an entity that is still held elsewhere is refused by AddRender until
    // AddEntity takes it again.
    entity->registry_key_ = 0;
    entity->listed_ = false;
  }
  state.registry.clear();
  state.queued.clear();
  state.listed.clear();
  state.late.clear();
  CopyRoleCenterAnchor::Clear();
}

int EntityRender::GetRenderCount() { return static_cast<int>(State().listed.size()); }
int EntityRender::GetEntityCount() { return static_cast<int>(State().registry.size()); }

}  // namespace tz
