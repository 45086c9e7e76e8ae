/*
 * Drives components through their starts, frame steps, routines and delayed calls. Add and Remove
 * keep a list per step, and each component remembers its slot in it. Since the calls may come back
 * in here and change these lists, leaving is a mark (a null slot, a stopped flag, a null
 * receiver), and the marked entries are erased later, outside the loops that call out. Loops use
 * indexes because the lists may grow under them.
 */
#include "engine/scene/scheduler.h"

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/device/time.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The order must match the enum Step, whose values index this array; kCalls in RunStep relies on
// the same order.
std::array<bool, Scheduler::kStepCount> StepsOf(const Component& component) {
  const Type::Steps& steps = component.type().steps();
  return {steps.fixed_update, steps.update, steps.late_update};
}

template <class Call>
void TellAwakeComponents(Call call) {
  for (const Handle<Component>& component : FindObjectsOfType<Component>()) {
    if (component && component->awake()) Guarded([&] { call(*component); });
  }
}

}  // namespace

Scheduler& Scheduler::Get() { return base::ProcessState<Scheduler>::Get(); }

void Scheduler::Add(Component& component) {
  // Without a Start to run, the component counts as started and is never queued.
  if (!component.type().steps().start) component.started_ = true;
  if (!component.started_) starting_.push_back(component);

  const auto wanted = StepsOf(component);
  for (size_t step = 0; step < kStepCount; ++step) {
    if (!wanted[step]) continue;
    component.step_slots_[step] = static_cast<uint32_t>(steps_[step].components.size());
    steps_[step].components.push_back(&component);
  }
}

void Scheduler::Remove(Component& component) {
  const auto wanted = StepsOf(component);
  for (size_t step = 0; step < kStepCount; ++step) {
    if (!wanted[step]) continue;
    // Erasing here would shift the slots of later components and upset a RunStep that is under
    // way.
    steps_[step].components[component.step_slots_[step]] = nullptr;
    steps_[step].has_gaps = true;
  }
}

void Scheduler::RunStarts() {
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* const component = starting_[i].get();
    // A component disabled before its Start is dropped from the queue; as started_ is still false,
    // Add queues it again later. If it is queued twice, the second entry stops at started_.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Guarded([&] { component->Start(); });
  }
  starting_.clear();
}

void Scheduler::RunStep(Step step) {
  static constexpr std::array kCalls = {&Component::FixedUpdate, &Component::Update,
                                        &Component::LateUpdate};
  RunStarts();
  CloseGaps(step);
  const std::vector<Component*>& components = steps_[step].components;
  // Those enabled meanwhile wait for the next round, when they will have started.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* const component = components[i]) Guarded([&] { (component->*kCalls[step])(); });
  }
}

void Scheduler::CloseGaps(Step step) {
  StepList& list = steps_[step];
  if (!std::exchange(list.has_gaps, false)) return;
  std::erase(list.components, nullptr);
  // Closing [A, null, C] gives [A, C], so the slot C remembers must go from 2 to 1, or Remove
  // would clear the wrong entry.
  for (uint32_t slot = 0; slot < list.components.size(); ++slot) {
    list.components[slot]->step_slots_[step] = slot;
  }
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
  const RoutineId id{++last_routine_id_};
  routines_.push_back(
      std::make_unique<RunningRoutine>(RunningRoutine{id, &owner, std::move(routine)}));
  // Runs up to the first wait at once. The routine may start others and make routines_ reallocate;
  // the unique_ptr keeps this reference valid.
  Advance(*routines_.back());
  return id;
}

void Scheduler::StopRoutine(RoutineId id) {
  for (const auto& running : routines_) running->stopped |= running->id == id;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (const auto& running : routines_) running->stopped |= running->owner == &owner;
}

void Scheduler::Advance(RunningRoutine& running) {
  // Marks the frame, so RunRoutines does not advance a routine again in the frame that started it.
  running.last_frame = Time::frame_count();
  const bool sound = Guarded([&] {
    if (!running.routine.Advance(running.stopped)) return;
    running.stopped = true;
    running.routine.await_resume();  // raises what ended it
  });
  running.stopped |= !sound;
}

void Scheduler::RunRoutines() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& running = *routines_[i];
    if (!running.stopped && running.last_frame != Time::frame_count()) Advance(running);
  }
}

void Scheduler::DropFinishedRoutines() {
  // The destructors of a routine's locals may start or stop others, so the list stays whole.
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (!routines_[i]->stopped) continue;
    // A null owner marks what this pass has dropped. If dropping entry 2 stops entry 0, entry 0
    // keeps its owner and stays until the next pass.
    routines_[i]->owner = nullptr;
    const Routine dropped = std::move(routines_[i]->routine);
  }
  std::erase_if(routines_, [](const auto& running) { return !running->owner; });
}

void Scheduler::CallLater(Component& receiver, Type::MessageHandler handler, float delay) {
  delayed_calls_.push_back({receiver, handler, Seconds(delay)});
}

void Scheduler::CancelCallsOf(const Component& receiver) {
  for (DelayedCall& call : delayed_calls_) {
    if (call.receiver == &receiver) call.receiver = nullptr;
  }
}

void Scheduler::RunDelayedCalls() {
  // The count is fixed beforehand, so a call queued by a handler waits for the next round, even
  // with no delay.
  for (size_t i = 0, count = delayed_calls_.size(); i < count; ++i) {
    if (!delayed_calls_[i].receiver || !delayed_calls_[i].delay.IsOver()) continue;
    // Held in a local, as the handler may queue more calls and make the list reallocate.
    const DelayedCall call = std::move(delayed_calls_[i]);
    Guarded([&] { call.handler(*call.receiver, {}); });
  }
  std::erase_if(delayed_calls_, [](const DelayedCall& call) { return !call.receiver; });
}

void Scheduler::NotifyPause(bool paused) {
  TellAwakeComponents([=](Component& component) { component.OnApplicationPause(paused); });
}

void Scheduler::NotifyFocus(bool focused) {
  TellAwakeComponents([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Scheduler::NotifyQuit() {
  TellAwakeComponents([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
