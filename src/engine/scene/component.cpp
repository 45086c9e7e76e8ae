/*
 * Turns a component's flags into callbacks and scheduler entries. Changes to the flags lead to
 * Sync, which compares the wanted state with running_ and crosses the edge between them. Teardown
 * runs NotifyDestroy first, so OnDisable comes before OnDestroy.
 */
#include "engine/scene/component.h"

#include "base/error.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scheduler.h"

namespace engine {

ENGINE_TYPE(Component, "Engine.Component") {
  type.Field<&Component::enabled_, &Component::set_enabled>("enabled");
}

Transform& Component::transform() const { return game_object_->transform(); }
const std::string& Component::name() const { return game_object_->name(); }
void Component::set_name(std::string name) { game_object_->set_name(std::move(name)); }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  Sync();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (ended_ || !game_object_->active_in_hierarchy()) {
    Console::Error(fmt::format("the {} of \"{}\" cannot start a routine: the object is inactive",
                               type().name(), name()));
    return RoutineId::kNone;
  }
  // Set before the routine starts, because its first stretch runs at once and may already call
  // StopAllRoutines.
  has_routines_ = true;
  return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler::Get().StopRoutine(id); }

void Component::StopAllRoutines() {
  if (std::exchange(has_routines_, false)) Scheduler::Get().StopRoutinesOf(*this);
}

// Looks the handler up now, so an unknown message throws at the caller and not after the delay.
void Component::Invoke(std::string_view message, float delay) {
  const Type::MessageHandler handler = type().FindMessage(message);
  if (!handler) base::Throw("{} has no message \"{}\"", type().name(), message);
  Scheduler::Get().CallLater(*this, handler, delay);
}

void Component::CancelInvoke() { Scheduler::Get().CancelCallsOf(*this); }

Object* Component::Facet(const Type& wanted) {
  return type().IsA(wanted) ? this : game_object_->Facet(wanted);
}

void Component::Sync() {
  // Enabling or disabling from within Awake only sets the flag; the outer call acts on it once
  // Awake has returned.
  if (waking_) return;
  if (!awake_ && !ended_ && game_object_->active_in_hierarchy()) {
    awake_ = waking_ = true;
    Guarded([this] { Awake(); });
    waking_ = false;
  }

  // Asked again because Awake may have deactivated the object.
  const bool live = !ended_ && game_object_->active_in_hierarchy();
  if (!live) StopAllRoutines();
  if (running_ == (live && enabled_)) return;
  // Flipped before the callback, so that a nested call sees the new state: disabling in OnEnable
  // runs OnDisable right there, once.
  running_ = !running_;
  if (running_) {
    Scheduler::Get().Add(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Scheduler::Get().Remove(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::NotifyDestroy() {
  // With ended_ set, Sync can only switch the component off.
  if (std::exchange(ended_, true)) return;
  StopAllRoutines();
  Sync();
  if (awake_) Guarded([this] { OnDestroy(); });
}

void Component::Teardown() {
  NotifyDestroy();
  // The listener count is lowered only if the component was still listed, so it cannot be taken
  // off twice.
  if (std::erase(game_object_->components_, this) > 0) {
    game_object_->transform_->move_listeners_ -= type().hears_moves();
  }
}

}  // namespace engine
