#pragma once

#include "base/process_state.h"
#include "engine/scene/game_object.h"

namespace tz {

// What every MonoSingleton does, whatever its type.
class MonoSingletonBase : public engine::Component {
 protected:
  using Slot = engine::Handle<MonoSingletonBase>;

  // Runs once, when the component becomes the instance.
  virtual void Init() {}

  static void FindOrCreate(Slot& slot, const engine::Type& type);
  static void DestroyRegistered(Slot& slot);
  void Register(Slot& slot);
};

// Base of the managers that must be components. T's line is ENGINE_OBJECT(T, engine::Component).
// The first component to wake is the instance; a later one removes itself with a warning.
template <class T>
class MonoSingleton : public MonoSingletonBase {
 public:
  // Without a live instance, makes one on an object of its own that stays across scene loads.
  static T& Instance() {
    if (!slot()) FindOrCreate(slot(), T::StaticType());
    return static_cast<T&>(*slot());
  }

  // Destroys the instance's scene object.
  static void DestroyInstance() { DestroyRegistered(slot()); }

 protected:
  void Awake() override { Register(slot()); }
  void OnApplicationQuit() override { DestroyInstance(); }

 private:
  struct Registered {
    Slot slot;
  };

  static Slot& slot() { return base::ProcessState<Registered>::Get().slot; }
};

}  // namespace tz
