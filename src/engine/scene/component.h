#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/object.h"

namespace engine {

class GameObject;
class Routine;
class Transform;

enum class RoutineId : int64_t { kNone };

// A behaviour of a scene object. The callbacks are guarded: an exception ends the callback, goes
// to the console, and the frame goes on. Override them as protected members.
class Component : public Object {
  ENGINE_OBJECT(Component, Object)

 public:
  // Not yet in the constructor.
  GameObject& game_object() const { return *game_object_; }
  Transform& transform() const;

  // The scene object's.
  const std::string& name() const override;
  void set_name(std::string name) override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool awake() const { return awake_; }
  bool active_and_enabled() const { return running_; }  // between OnEnable and OnDisable

  // Defined in game_object.h.
  template <class T>
  Handle<T> GetComponent() const;

  // Runs the routine to its first wait, then once a frame after Update, until it ends, is stopped,
  // or the object is deactivated. Disabling the component does not stop it. On an inactive object
  // nothing starts and the console gets an error.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Sends this component one of its declared messages after `delay` seconds, active or not.
  void Invoke(std::string_view message, float delay);
  void CancelInvoke();

  Object* Facet(const Type& wanted) override;

 protected:
  Component() = default;

  virtual void Awake() {}  // once, when the object is first active, enabled or not
  virtual void OnEnable() {}
  virtual void Start() {}  // once, before the first of the three steps
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after an Awake

  // To every component that is awake on an active object.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // To every awake component. The first: the object or an ancestor has a new parent. The second:
  // a child came, went or changed its place.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

  // The world pose is no longer what was last read; comes again only once it has been read anew.
  // Unguarded and in mid-change: mark something dirty and do no more.
  virtual void OnTransformMoved() {}

  // Siblings anywhere below the object have changed places. Unguarded like the one above.
  virtual void OnDescendantsReordered() {}

 private:
  friend class GameObject;
  friend class Scheduler;
  friend class Transform;
  friend class TreeCopy;

  // Brings the callbacks in line with the flags. Safe to re-enter.
  void Sync();
  void NotifyDestroy();
  void Teardown() final;

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool waking_ = false;
  bool running_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool has_routines_ = false;
  uint32_t step_slots_[3] = {};  // places in the scheduler's lists while running
};

}  // namespace engine
