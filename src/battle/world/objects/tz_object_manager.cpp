/*
 * Holds the world objects by uid and steps them in the order they joined. Adding and removing
 * change the uid map at once but objects_ only when UpdateAll applies the pending changes, so
 * neither shifts the list under a walk. An object's membership, Outside, Held or Leaving, tells
 * which list work is still due and keeps it from being queued twice.
 */
#include "battle/world/objects/tz_object_manager.h"

#include <utility>

#include "base/error.h"
#include "base/process_state.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/objects/tz_sprite_obj.h"
#include "battle/world/world_host.h"

namespace tz {

TzObjectManager& TzObjectManager::Instance() { return base::ProcessState<TzObjectManager>::Get(); }

std::shared_ptr<TzObj> TzObjectManager::AddTzObject(const TzObjectVO& param) {
  switch (param.class_type) {
    case ObjType::OBJ_MAP:
      return AddTzObject(param, std::make_shared<TzMapObj>(param.object_id));
    case ObjType::OBJ_MAP_SPIRIT:
      return AddTzObject(param, std::make_shared<TzSpriteObj>(param.object_id));
    default:
      return nullptr;
  }
}

std::shared_ptr<TzObj> TzObjectManager::AddTzObject(const TzObjectVO& param,
                                                    std::shared_ptr<TzObj> object) {
  // try_emplace returns the entry already there, so the same object may be registered again, but
  // another with its uid throws before anything changes.
  if (by_uid_.try_emplace(object->uid(), object).first->second != object) {
    base::Throw("duplicate key: a world object with uid {} is already registered", object->uid());
  }
  const auto before = std::exchange(object->membership_, TzObj::Membership::Held);
  // Taken back while it awaits deletion: it is still in its list, so it is neither queued nor
  // created again.
  if (before == TzObj::Membership::Leaving) {
    std::erase(to_delete_, object);
    return object;
  }
  if (before == TzObj::Membership::Outside) to_add_.push_back(object);
  object->Create(param);
  return object;
}

std::shared_ptr<TzObj> TzObjectManager::GetTzObj(int32_t uid) const {
  const auto found = by_uid_.find(uid);
  return found == by_uid_.end() ? nullptr : found->second;
}

void TzObjectManager::RemoveTzObject(int32_t uid) {
  if (const std::shared_ptr<TzObj> object = GetTzObj(uid)) RemoveTzObject(*object);
}

void TzObjectManager::RemoveTzObject(TzObj& object) {
  if (object.membership_ == TzObj::Membership::Outside) {
    WorldHost::Get().log(fmt::format("find no id{} in RemoveTzObject", object.class_name()));
  } else if (object.membership_ == TzObj::Membership::Held) {
    object.membership_ = TzObj::Membership::Leaving;
    to_delete_.push_back(object.shared_from_this());
    // Frees the uid at once, so that a new object may take it before this one is destroyed.
    by_uid_.erase(object.uid());
  }
}

void TzObjectManager::RemoveAllTzObject() {
  // Last to first, so that sprites go before their map.
  Objects dying(objects_.rbegin(), objects_.rend());
  // Objects awaiting deletion are still in one of these two lists, so they are destroyed too.
  dying.insert(dying.end(), to_add_.begin(), to_add_.end());
  for (const auto& object : dying) object->Destroy();

  for (Objects* list : {&objects_, &to_add_, &to_delete_}) {
    for (const auto& object : *list) object->membership_ = TzObj::Membership::Outside;
    list->clear();
  }
  by_uid_.clear();
}

void TzObjectManager::ApplyPendingChanges() {
  if (!to_delete_.empty()) {
    // A Destroy may remove further objects, which join the end of the list and are reached here.
    for (size_t i = 0; i < to_delete_.size(); ++i) {
      const std::shared_ptr<TzObj> object = to_delete_[i];
      object->Destroy();
    }
    // In one pass, while each leaver is still in the cache.
    for (auto& object : to_delete_) {
      object->membership_ = TzObj::Membership::Outside;
      object.reset();
    }
    to_delete_.clear();
    const auto has_left = [](const auto& object) {
      return object->membership_ == TzObj::Membership::Outside;
    };
    std::erase_if(objects_, has_left);
    // An object added and removed between two updates goes without being stepped.
    std::erase_if(to_add_, has_left);
  }
  // Newcomers join before this update's walk; those added during it wait for the next.
  objects_.insert(objects_.end(), to_add_.begin(), to_add_.end());
  to_add_.clear();
}

template <class Visit>
void TzObjectManager::ForEachRunning(Visit visit) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    const std::shared_ptr<TzObj> object = objects_[i];
    // An object removed during the walk stays valid and may still be stepped until the next update
    // destroys it.
    if (object->valid() && !object->paused()) visit(*object);
  }
}

void TzObjectManager::UpdateAll(FixedNum cur_time, FixedNum tick) {
  // While not playing, changes stay pending.
  if (!playing_) return;
  ApplyPendingChanges();
  ForEachRunning([&](TzObj& object) { object.Process(cur_time, tick); });
}

void TzObjectManager::RenderAll(FixedNum cur_time, FixedNum tick) {
  if (playing_) ForEachRunning([&](TzObj& object) { object.Render(cur_time, tick); });
}

}  // namespace tz
