#pragma once

#include <memory>

#include "fixed/fixed_num.h"

namespace tz {

class Entity;

// The registry, which keeps every entity until it is destroyed, and the render list of those that
// are stepped. An entity whose step fails is reported on the console, and the pass goes on.
class EntityRender {
 public:
  // False when it is registered already. An unoptimised entity joins the render list at once.
  static bool AddEntity(Entity& entity);
  // Queues it for the next frame step. False when it is not registered.
  static bool AddRender(Entity& entity);

  static void Process(FixedNum cur_time, FixedNum tick);
  static void Render(float cur_time, float tick);
  static void LateRender();

  // Of the entities registered when it starts, in the order they were made.
  static void DetachAllAnchor();

  // Forgets every entity without destroying it, and the own role's published place.
  static void Destroy();

  static int GetRenderCount();
  static int GetEntityCount();  // registered ones

 private:
  friend class Entity;

  static void List(const std::shared_ptr<Entity>& entity);
  static void NoteDestroyed(Entity& entity);
  static void MergeQueued();
  static void DropDestroyed();
};

}  // namespace tz
