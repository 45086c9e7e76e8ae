#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/instantiate.h"

namespace engine {

// The private copies of shared assets that a component has made. They go with the component.
template <class Asset>
class OwnCopies {
 public:
  OwnCopies() = default;
  OwnCopies(const OwnCopies&) = delete;
  OwnCopies& operator=(const OwnCopies&) = delete;
  ~OwnCopies() {
    for (const Handle<Asset>& copy : copies_) Destroy(copy);
  }

  bool Holds(const Handle<Asset>& asset) const {
    return asset && std::ranges::find(copies_, asset) != copies_.end();
  }

  // Puts a copy, or a new asset when it is empty, into `slot`, unless that holds one of these.
  Asset& MakeOwn(Handle<Asset>& slot) {
    if (Holds(slot)) return *slot;
    std::erase_if(copies_, [](const Handle<Asset>& copy) {
      if (copy && copy->handle_count() == 1) DestroyImmediate(copy);  // nobody else remembers it
      return !copy;
    });
    slot = slot ? Instantiate(*slot) : New<Asset>();
    return *copies_.emplace_back(slot);
  }

 private:
  std::vector<Handle<Asset>> copies_;
};

}  // namespace engine
