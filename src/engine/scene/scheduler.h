#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/object/type.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

// Calls the components' steps, routines and delayed calls. Internal to the engine. A frame costs
// time only for the components that override a step.
class Scheduler {
 public:
  enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

  static Scheduler& Get();

  void Add(Component& component);
  void Remove(Component& component);
  void RunStarts();
  void RunStep(Step step);  // in the order the components were enabled

  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  void RunRoutines();
  void DropFinishedRoutines();  // never from inside a routine

  void CallLater(Component& receiver, Type::MessageHandler handler, float delay);
  void CancelCallsOf(const Component& receiver);
  void RunDelayedCalls();

  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

 private:
  struct StepList {
    std::vector<Component*> components;  // null where one has left
    bool has_gaps = false;
  };

  struct RunningRoutine {
    RoutineId id;
    const Component* owner;
    Routine routine;
    int64_t last_frame = 0;
    bool stopped = false;
  };

  struct DelayedCall {
    Handle<Component> receiver;
    Type::MessageHandler handler;
    Seconds delay;
  };

  void CloseGaps(Step step);
  static void Advance(RunningRoutine& running);

  std::array<StepList, kStepCount> steps_;
  std::vector<Handle<Component>> starting_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<DelayedCall> delayed_calls_;
  int64_t last_routine_id_ = 0;
};

}  // namespace engine
