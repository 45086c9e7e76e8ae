#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/object/field.h"
#include "engine/object/object.h"

namespace engine {

// The references among all assets and templates at one moment. An asset is in use when it has more
// handles than the others account for, or when one that is in use refers to it. A template counts
// as one asset with all its objects and components. Internal to the engine.
class AssetGraph {
 public:
  // Knows of the references in declared fields, and of the textures of materials.
  AssetGraph();

  // Both ignore null and objects of the scene.
  void Discount(const Object* object);  // one of its handles does not count as a use
  void Holds(const Object* holder, const Object* held);

  std::vector<Handle<Object>> Unused();  // oldest first

 private:
  struct Node {
    Object* asset;
    int64_t outside_handles = 0;
    std::vector<size_t> held;
    bool used = false;
  };

  void AddReferences(const Object& holder, const Shape& shape, void* value);

  std::vector<Node> nodes_;
  std::unordered_map<const Object*, size_t> node_of_;
};

}  // namespace engine
