#pragma once

#include "engine/math/vector.h"
#include "fixed/fixed_num.h"

namespace tz {

// Where a camera stands and which way it looks; `forward` may have any length.
struct FakeCamera {
  engine::Vector3 position;
  engine::Vector3 forward;
};
using FakeTruckCamera = FakeCamera;
using FakeBranchCamera = FakeCamera;

// `point` + `offset`; with `opposite`, turned half way round the vertical through `point`.
inline engine::Vector3 CameraPlace(engine::Vector3 point, engine::Vector3 offset, bool opposite) {
  return point + (opposite ? engine::Vector3(-offset.x, offset.y, -offset.z) : offset);
}

// A camera there, looking at `point`.
inline FakeCamera LookingAt(engine::Vector3 point, engine::Vector3 offset, bool opposite) {
  const engine::Vector3 place = CameraPlace(point, offset, opposite);
  return {place, point - place};
}

// Says where the camera should be. Every operation is given the camera as it stands.
class ICameraTruckStrategy {
 public:
  virtual ~ICameraTruckStrategy() = default;

  // May come again without an End in between.
  virtual void Start(FakeTruckCamera /*camera*/, float /*cur_time*/) {}
  // Turns `camera` into this frame's target.
  virtual void Render(FakeTruckCamera& camera, float cur_time, float tick) = 0;
  virtual void OnProcess(FakeTruckCamera /*camera*/, FixedNum /*cur_time*/, FixedNum /*tick*/) {}
  virtual void End() {}
};

// An effect on top of the camera's other movement.
class ICameraBranchStrategy {
 public:
  virtual ~ICameraBranchStrategy() = default;

  virtual void Start(FakeBranchCamera /*camera*/, float /*cur_time*/) {}
  // `camera` has the position that the last call left; the real one is moved by as much as this
  // moves it. True when the effect is over.
  virtual bool Render(FakeBranchCamera& camera, float cur_time, float tick) = 0;
  virtual void End() {}
};

}  // namespace tz
