/*
 * Counts who refers to whom at one moment and finds the assets that nothing else uses. The
 * constructor gives an asset, or a whole template, one node, adds up the handles of its objects,
 * and lets AddReferences and Holds turn the references it finds into edges, each taken off the
 * count of the node it leads to. A caller may then report further handles through Discount and
 * Holds. Unused comes last: it spreads use along the edges from the nodes that still have handles
 * left over.
 */
#include "engine/assets/asset_graph.h"

#include "engine/object/type.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The asset that an object is or belongs to; null for an object of the scene.
Object* AssetOf(Object& object) {
  const auto* const component = dynamic_cast<Component*>(&object);
  const auto* const holder =
      component ? &component->game_object() : dynamic_cast<GameObject*>(&object);
  if (!holder) return &object;
  return holder->is_template() ? &holder->transform().root().game_object() : nullptr;
}

}  // namespace

AssetGraph::AssetGraph() {
  std::vector<Object*> members;
  for (const Handle<Object>& object : AllObjects(Object::StaticType())) {
    Object* const asset = AssetOf(*object);
    if (!asset) continue;
    const auto [entry, is_new] = node_of_.emplace(asset, nodes_.size());
    if (is_new) nodes_.push_back({asset});
    // Copied out because the insertion below may rehash the map, which invalidates the iterator.
    const size_t node = entry->second;
    node_of_[object.get()] = node;
    members.push_back(object.get());
  }

  // Counted only now that the list of handles above is gone.
  for (Object* const member : members) {
    // The count may be below zero for a while, as an earlier member can refer to a node whose own
    // handles are not added yet; hence a signed number.
    nodes_[node_of_[member]].outside_handles += member->handle_count();
    for (const Field& field : member->type().fields()) {
      AddReferences(*member, *field.shape, field.address(member));
    }
    if (const auto* const material = dynamic_cast<Material*>(member)) {
      for (const auto& value : material->values().values()) Holds(material, value.texture.get());
    }
  }
}

void AssetGraph::AddReferences(const Object& holder, const Shape& shape, void* value) {
  // Spares a walk through long lists of plain values, and keeps shapes without elements out of the
  // last branch, which serves lists and optionals.
  if (!shape.holds_references) return;
  if (shape.kind == Shape::Kind::kReference) {
    Holds(&holder, shape.get_object(value));
  } else if (shape.kind == Shape::Kind::kRecord) {
    for (const Field& field : shape.fields) {
      AddReferences(holder, *field.shape, field.address(value));
    }
  } else {
    for (size_t i = 0; i < shape.size(value); ++i) {
      AddReferences(holder, *shape.element, shape.at(value, i));
    }
  }
}

void AssetGraph::Discount(const Object* object) {
  const auto found = node_of_.find(object);
  if (found != node_of_.end()) --nodes_[found->second].outside_handles;
}

void AssetGraph::Holds(const Object* holder, const Object* held) {
  const auto from = node_of_.find(holder);
  const auto to = node_of_.find(held);
  if (from == node_of_.end() || to == node_of_.end()) return;
  nodes_[from->second].held.push_back(to->second);
  --nodes_[to->second].outside_handles;
}

std::vector<Handle<Object>> AssetGraph::Unused() {
  std::vector<size_t> reached;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].outside_handles > 0) reached.push_back(i);
  }
  // Assets that refer only to each other are never reached, so a cycle does not keep itself in
  // use. The flag also ends the walk when a used cycle leads back to its start.
  while (!reached.empty()) {
    Node& node = nodes_[reached.back()];
    reached.pop_back();
    if (std::exchange(node.used, true)) continue;
    reached.insert(reached.end(), node.held.begin(), node.held.end());
  }

  std::vector<Handle<Object>> unused;
  for (const Node& node : nodes_) {
    if (!node.used) unused.push_back(node.asset);
  }
  return unused;
}

}  // namespace engine
