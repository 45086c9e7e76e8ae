#pragma once

#include "base/callback.h"

namespace engine {

// Where the engine's systems run in a frame, in this order.
enum class FramePhase {
  kOperations,  // bundle reads, web requests and platform messages complete
  kInput,       // the back end polls its events
  kEvents,      // the event system delivers them
  // ... Start, FixedUpdate, Update, delayed calls, routines ...
  kTweens,
  kAnimation,
  // ... LateUpdate ...
  kParticles,
  // ... deferred destruction ...
  kCanvases,  // layout and meshes are rebuilt
  kAudio,
  kDraw,
  // ... the memory of destroyed objects is freed.
};

// Runs an action in its phase of every frame for as long as the hook exists. A system keeps one
// in its process state. An exception goes to the console.
class FrameHook {
 public:
  FrameHook(FramePhase phase, base::Action action);
  ~FrameHook();
  FrameHook(const FrameHook&) = delete;
  FrameHook& operator=(const FrameHook&) = delete;

 private:
  friend class Application;

  static void RunPhase(FramePhase phase);

  FramePhase phase_;
  base::Action action_;
};

}  // namespace engine
