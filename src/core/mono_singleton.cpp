/*
 * Keeps one component per singleton type in a slot that the MonoSingleton template supplies.
 * FindOrCreate fills it on demand, Register claims it when a component wakes, and
 * DestroyRegistered empties it.
 */
#include "core/mono_singleton.h"

#include <fmt/core.h>

#include "engine/device/console.h"
#include "engine/object/type.h"
#include "engine/scene/scene_manager.h"

namespace tz {

void MonoSingletonBase::FindOrCreate(Slot& slot, const engine::Type& type) {
  const std::vector<engine::Handle<Component>> found = engine::FindObjectsOfType(type);
  if (found.size() > 1) {
    engine::Console::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
  }
  Component& instance =
      found.empty() ? engine::GameObject::Create().AddComponent(type) : *found.front();
  slot = static_cast<MonoSingletonBase&>(instance);
  engine::SceneManager::DontDestroyOnLoad(instance.game_object());
}

void MonoSingletonBase::DestroyRegistered(Slot& slot) {
  if (slot) engine::Destroy(slot->game_object());
  slot = nullptr;
}

void MonoSingletonBase::Register(Slot& slot) {
  if (!slot) {
    // Filled before Init runs, so that an Init which calls Instance gets this component rather
    // than making a second. A component that already holds the slot does nothing here.
    slot = this;
    Init();
  } else if (slot != this) {
    engine::Console::Warning(
        fmt::format("You have created multiple object of the type!!!{}", type().name()));
    engine::Destroy(this);
  }
}

}  // namespace tz
