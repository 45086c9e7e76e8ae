#pragma once

#include "base/callback.h"
#include "core/containers/asyn_queue.h"
#include "core/single.h"

namespace tz {

// Runs work on the main thread, at most 30 actions a frame. The instance must exist before
// another thread asks for it.
class MainDriver : public Single<MainDriver> {
 public:
  // From any thread. An action queued while others run waits for the next frame.
  void Invoke(base::Action action);

  // An action that fails is logged and does not stop the others.
  void Update();

 private:
  AsynQueue<base::Action> actions_;
};

// A second action queue, drained 20 at a time by whoever calls Update. The first use must be on
// the main thread.
class StaticAsynQueue {
 public:
  static void AddQueue(base::Action action);
  static void Update();
};

}  // namespace tz
