#include "engine/object/object_registry.h"

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/object/type.h"

namespace engine {

ObjectRegistry& ObjectRegistry::Get() { return base::ProcessState<ObjectRegistry>::Get(); }

ObjectRegistry::~ObjectRegistry() {
  // Only what was made during the very last steps of shutting down can be left.
  while (oldest_) {
    oldest_->lifeline_->object = nullptr;
    destroyed_.push_back(oldest_);
    Unlink(*oldest_);
  }
  FreeDestroyed();
}

std::vector<Handle<Object>> ObjectRegistry::All(const Type& type) const {
  std::vector<Handle<Object>> found;
  for (Object* object = oldest_; object; object = object->next_) {
    if (object->type().IsA(type)) found.push_back(object);
  }
  return found;
}

void ObjectRegistry::Destroy(Object& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  Guarded([&] { object.Teardown(); });
  object.Expire();
}

void ObjectRegistry::DestroyPending() {
  // By index: destroying one may queue more.
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (Object* const object = pending_[i].get()) Destroy(*object);
  }
  pending_.clear();
}

void ObjectRegistry::FreeDestroyed() {
  while (!destroyed_.empty()) {
    Object* const object = destroyed_.back();
    destroyed_.pop_back();
    delete object;
  }
}

void ObjectRegistry::Link(Object& object) {
  object.id_ = ++last_id_;
  object.previous_ = newest_;
  (newest_ ? newest_->next_ : oldest_) = &object;
  newest_ = &object;
  ++live_count_;
}

void ObjectRegistry::Unlink(Object& object) {
  (object.previous_ ? object.previous_->next_ : oldest_) = object.next_;
  (object.next_ ? object.next_->previous_ : newest_) = object.previous_;
  --live_count_;
}

}  // namespace engine
