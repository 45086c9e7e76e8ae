#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace engine {

class Component;

// The components that one walk of a tree gathers before it calls out to them. The first few are
// kept on the stack, so that showing, hiding and moving small objects allocates nothing.
class ComponentList {
 public:
  ComponentList() { list_.reserve(kOnStack); }

  std::pmr::vector<Component*>& operator*() { return list_; }
  std::pmr::vector<Component*>* operator->() { return &list_; }

 private:
  static constexpr size_t kOnStack = 32;

  alignas(Component*) std::byte storage_[kOnStack * sizeof(Component*)];
  std::pmr::monotonic_buffer_resource memory_{storage_, sizeof(storage_)};
  std::pmr::vector<Component*> list_{&memory_};
};

}  // namespace engine
