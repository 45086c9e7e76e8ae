#pragma once

#include <cstddef>
#include <vector>

#include "engine/object/object.h"

namespace engine {

// Owns every Object. The application drives it; nothing else needs it but leak checks.
class ObjectRegistry {
 public:
  static ObjectRegistry& Get();
  ~ObjectRegistry();

  size_t live_count() const { return live_count_; }
  std::vector<Handle<Object>> All(const Type& type) const;

  void Destroy(Object& object);
  void DestroyLater(Object& object) { pending_.push_back(object); }
  void DestroyPending();
  void FreeDestroyed();

 private:
  friend class Object;

  void Link(Object& object);
  void Unlink(Object& object);

  Object* oldest_ = nullptr;
  Object* newest_ = nullptr;
  size_t live_count_ = 0;
  int64_t last_id_ = 0;
  std::vector<Handle<Object>> pending_;
  std::vector<Object*> destroyed_;
};

}  // namespace engine
