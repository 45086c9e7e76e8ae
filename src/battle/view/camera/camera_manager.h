#pragma once

#include <memory>
#include <string_view>

#include "battle/view/camera/camera_strategy.h"
#include "battle/view/camera/view_area_reporter.h"
#include "core/single.h"

namespace engine {
class Transform;
}

namespace tz {

// Drives the main camera from three slots: the truck strategy is its standing behaviour, a face
// strategy overrides that, and a branch strategy is an effect on top of either. Speeds are in world
// units a second, and 0 or less means a jump. Without a main camera the slots work, and nothing
// moves.
class CameraManager : public Single<CameraManager> {
 public:
  using TruckPtr = std::shared_ptr<ICameraTruckStrategy>;
  using BranchPtr = std::shared_ptr<ICameraBranchStrategy>;

  // Moves the camera and then, while there is a truck strategy, the view areas.
  void Render(float cur_time, float tick);
  void Process(FixedNum cur_time, FixedNum tick);
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  // Travels to the new strategy's target at `speed`, and sits on it from then on. The strategy
  // before is dropped without End. Here and below, the name is only for the caller's own reading.
  void ReplaceTruckStrategy(std::string_view name, TruckPtr strategy, float speed);
  void FreeTrunkStrategy();
  TruckPtr GetTrunkStrategy() const { return truck_; }

  // A stack one deep. Pushing ends the truck strategy; popping starts it again, with a jump.
  void PushTruckStrategy();
  void PopTruckStrategy();
  void ClearTruckStrategy() { stacked_ = nullptr; }

  // A face strategy is followed at `speed` all the time. The way back is at the truck's speed.
  void SetFaceStrategy(std::string_view name, TruckPtr strategy, float speed);
  bool FreeFaceStrategy(float speed);
  // Scripts rely on this being the truck strategy.
  TruckPtr GetFaceStrategy() const { return truck_; }

  bool MergeBranchStrategy(std::string_view name, BranchPtr strategy);
  bool FreeBranchStrategy();

  // Give up the travel back to the truck strategy, or to a new one.
  void OnReset() { returning_ = false; }
  void ResetTransit() { in_transit_ = false; }

  // x, y and z are the camera's offset from what it looks at; `height` has no effect.
  void SetFollowTruckStrategy(int sprite_id, float x, float y, float z, float height, float speed,
                              bool is_rotate, bool new_forecast);
  void SetFollowTruckStrategy(int cell_x, int cell_y, int cell_z, float x, float y, float z,
                              float speed, bool is_rotate);
  void SetFaceTruckStrategy(int sprite_id, float x, float y, float z, float height, float speed,
                            bool is_rotate);
  void SetShakeBranchStrategy(float duration, float range);

  // For a truck strategy that follows a sprite; ignored otherwise.
  void SetFollowTruckInput(int x, int y);
  void SetFollowTruckIsMoveState(bool moving);

  // Looks at a cell at once and reports the view areas, whose half-widths this sets.
  void SetCameraPosition(int cell_x, int cell_y, int cell_z, float x, float y, float z,
                         bool is_rotate, int radius_x, int radius_y);

 private:
  void Jump(engine::Transform& camera, const FakeCamera& target);
  void Approach(engine::Transform& camera, const FakeCamera& target, float speed, float tick);
  void ApplyBranch(engine::Transform& camera, engine::Vector3 forward, float cur_time, float tick);
  void NoteArrival();

  TruckPtr truck_;
  TruckPtr face_;
  TruckPtr stacked_;
  BranchPtr branch_;
  float truck_speed_ = 0;
  float face_speed_ = 0;

  engine::Vector3 truck_position_;   // where the truck or face strategy last put the camera
  engine::Vector3 branch_position_;  // what the branch strategy last answered

  bool paused_ = false;
  bool returning_ = false;   // since a truck or face strategy was freed
  bool in_transit_ = false;  // since a truck strategy was installed
  ViewAreaReporter view_area_;
};

}  // namespace tz
