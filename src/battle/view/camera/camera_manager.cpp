/*
 * Works out the camera's pose each frame and applies it to the main camera. Render lets the face
 * strategy, or else the truck strategy, set a target, goes there by Jump or Approach, and adds the
 * branch strategy's shift last. truck_position_ and branch_position_ keep these two movements
 * apart. returning_ and in_transit_ tell whether the truck's target is still to be reached at
 * truck_speed_. The shortcuts that take offsets or a shake build a strategy and install it through
 * the same methods that scripts can call.
 */
#include "battle/view/camera/camera_manager.h"

#include <utility>

#include "battle/view/camera/camera_strategies.h"
#include "battle/view/camera/follow_player_camera_strategy.h"
#include "battle/view/view_space.h"
#include "battle/world/adapters/terrain_view.h"
#include "engine/device/time.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tz {
namespace {

using engine::Transform;
using engine::Vector3;

Transform* MainCamera() {
  const engine::Handle<engine::Camera> camera = engine::Camera::main();
  return camera ? &camera->transform() : nullptr;
}

FakeCamera PoseOf(const Transform* camera) {
  return camera ? FakeCamera{camera->position(), camera->forward()} : FakeCamera();
}

// A zero direction leaves the camera as it looks.
void Turn(Transform& camera, Vector3 forward) {
  if (!IsZero(forward)) camera.set_forward(forward);
}

// By value: a strategy may run a script that empties its slot.
template <class Strategy>
void Start(std::shared_ptr<Strategy> strategy) {
  if (strategy) strategy->Start(PoseOf(MainCamera()), engine::Time::time());
}

// False for an empty slot.
template <class Strategy>
bool Free(std::shared_ptr<Strategy>& slot) {
  // The slot is empty before End runs, so a strategy that End installs in it is kept.
  const std::shared_ptr<Strategy> strategy = std::exchange(slot, nullptr);
  if (strategy) strategy->End();
  return strategy != nullptr;
}

}  // namespace

void CameraManager::Render(float cur_time, float tick) {
  Transform* const camera = MainCamera();
  if (paused_ || !camera) return;

  const FakeCamera before = PoseOf(camera);
  FakeCamera target = before;
  float speed = 0;
  // The local copies here and below keep a strategy alive while it renders, even if a script
  // empties its slot meanwhile.
  if (const TruckPtr face = face_) {
    speed = face_speed_;
    face->Render(target, cur_time, tick);
  } else if (const TruckPtr truck = truck_) {
    truck->Render(target, cur_time, tick);
    // A camera already on the target keeps speed 0, so Jump runs and notes the arrival.
    const bool on_target = engine::Approximately(target.position, before.position);
    if ((returning_ || in_transit_) && !on_target) speed = truck_speed_;
  }
  // A strategy may have run a script that destroyed the camera.
  if (!camera->alive()) return;

  if (speed > 0) {
    Approach(*camera, target, speed, tick);
  } else {
    Jump(*camera, target);
  }
  // The branch strategy is given the direction from before this frame's movement, and its answer
  // is the one the camera keeps.
  ApplyBranch(*camera, before.forward, cur_time, tick);
  if (truck_) view_area_.Update(PoseOf(camera), tick);
}

void CameraManager::Jump(Transform& camera, const FakeCamera& target) {
  NoteArrival();
  if (truck_ || face_) {
    // Keeps the shift a running branch strategy has added so far. If the truck put the camera at
    // height 10 and a shake raised it to 10.5, a new target at height 10 gives 10.5 again, and
    // ApplyBranch then adds only the change. Once the branch has ended, the camera drops back to
    // the target itself.
    const Vector3 displacement = branch_ ? camera.position() - truck_position_ : Vector3();
    camera.set_position(target.position + displacement);
    Turn(camera, target.forward);
  }
  truck_position_ = target.position;
}

void CameraManager::Approach(Transform& camera, const FakeCamera& target, float speed, float tick) {
  const Vector3 way = target.position - camera.position();
  const float distance = engine::Magnitude(way);
  const float stride = speed * tick;
  // At speed 10 and a tick of 0.1 the stride is 1: a target 4 away is approached by a quarter, one
  // 0.5 away is reached. The test for 0 avoids 0 / 0 when the tick is 0 too.
  const bool arrives = distance < stride || distance == 0;
  const float fraction = arrives ? 1 : stride / distance;

  truck_position_ = arrives ? target.position : camera.position() + way * fraction;
  camera.set_position(truck_position_);
  Turn(camera, engine::Slerp(camera.forward(), target.forward, fraction));
  if (arrives) NoteArrival();
}

void CameraManager::ApplyBranch(Transform& camera, Vector3 forward, float cur_time, float tick) {
  if (!branch_) return;
  FakeBranchCamera moved{branch_position_, forward};
  if (branch_->Render(moved, cur_time, tick)) FreeBranchStrategy();
  // Only the change since the last answer is added, so branch_position_ must be updated after
  // this.
  camera.set_position(camera.position() + (moved.position - branch_position_));
  branch_position_ = moved.position;
  Turn(camera, moved.forward);
}

void CameraManager::NoteArrival() {
  // An arrival settles one journey at a time: while returning_ is set it clears only that, and
  // in_transit_ waits for the next arrival.
  if (!std::exchange(returning_, false)) in_transit_ = false;
}

void CameraManager::Process(FixedNum cur_time, FixedNum tick) {
  if (paused_) return;
  const FakeCamera camera = PoseOf(MainCamera());
  // The truck strategy gets its logic steps even under a face strategy, though only the face
  // strategy renders then.
  if (const TruckPtr truck = truck_) truck->OnProcess(camera, cur_time, tick);
  if (const TruckPtr face = face_) face->OnProcess(camera, cur_time, tick);
}

void CameraManager::ReplaceTruckStrategy(std::string_view /*name*/, TruckPtr strategy,
                                         float speed) {
  truck_speed_ = speed;
  in_transit_ = true;
  // Starting from the camera's present place makes the displacement in Jump begin at zero for the
  // new strategy.
  truck_position_ = PoseOf(MainCamera()).position;
  truck_ = std::move(strategy);
  Start(truck_);
}

void CameraManager::FreeTrunkStrategy() {
  // Not above 0, so the camera jumps until ReplaceTruckStrategy sets a speed again.
  truck_speed_ = -1;
  returning_ = true;
  view_area_.Restart();
  Free(truck_);
}

void CameraManager::PushTruckStrategy() {
  if (!truck_) return;
  // Copied before FreeTrunkStrategy empties the slot. A second push overwrites the kept strategy;
  // a push without a truck strategy leaves it alone.
  stacked_ = truck_;
  FreeTrunkStrategy();
}

void CameraManager::PopTruckStrategy() {
  // The stack is emptied before the strategy starts again, so a push made during its Start is not
  // wiped out.
  if (stacked_) ReplaceTruckStrategy("", std::exchange(stacked_, nullptr), 0);
}

void CameraManager::SetFaceStrategy(std::string_view /*name*/, TruckPtr strategy, float speed) {
  face_speed_ = speed;
  // A null strategy just ends the old one, and the truck is followed again without being
  // restarted.
  Free(face_);
  face_ = std::move(strategy);
  Start(face_);
}

bool CameraManager::FreeFaceStrategy(float /*speed*/) {
  if (!Free(face_)) return false;
  // Makes Render travel back at truck_speed_; the truck strategy is started anew from where the
  // face strategy left the camera.
  returning_ = true;
  Start(truck_);
  return true;
}

bool CameraManager::MergeBranchStrategy(std::string_view /*name*/, BranchPtr strategy) {
  Free(branch_);
  branch_ = std::move(strategy);
  // The first answer is measured against the camera's present place, so a strategy that moves
  // nothing adds nothing.
  branch_position_ = PoseOf(MainCamera()).position;
  Start(branch_);
  return true;
}

bool CameraManager::FreeBranchStrategy() { return Free(branch_); }

void CameraManager::SetFollowTruckStrategy(int sprite_id, float x, float y, float z,
                                           float /*height*/, float speed, bool is_rotate,
                                           bool new_forecast) {
  auto strategy =
      std::make_shared<FollowPlayerCameraStrategy>(sprite_id, x, y, z, is_rotate, new_forecast);
  ReplaceTruckStrategy("", std::move(strategy), speed);
}

void CameraManager::SetFollowTruckStrategy(int cell_x, int cell_y, int cell_z, float x, float y,
                                           float z, float speed, bool is_rotate) {
  const Vector3 center = TerrainView::GetViewPosition(cell_x, cell_y, cell_z);
  auto strategy = std::make_shared<FollowCellCameraStrategy>(center, Vector3(x, y, z), is_rotate);
  ReplaceTruckStrategy("", std::move(strategy), speed);
}

void CameraManager::SetFaceTruckStrategy(int sprite_id, float x, float y, float z, float /*height*/,
                                         float speed, bool is_rotate) {
  auto strategy = std::make_shared<FollowPlayerCameraStrategy>(sprite_id, x, y, z, is_rotate,
                                                               /*new_forecast=*/false);
  SetFaceStrategy("", std::move(strategy), speed);
}

void CameraManager::SetShakeBranchStrategy(float duration, float range) {
  MergeBranchStrategy("", std::make_shared<ShakeCameraStrategy>(duration, range));
}

void CameraManager::SetFollowTruckInput(int x, int y) {
  // The cast also gives null for an empty slot. A face strategy gets no input this way.
  if (auto* follow = dynamic_cast<FollowPlayerCameraStrategy*>(truck_.get())) {
    follow->SetInput(x, y);
  }
}

void CameraManager::SetFollowTruckIsMoveState(bool moving) {
  if (auto* follow = dynamic_cast<FollowPlayerCameraStrategy*>(truck_.get())) {
    follow->SetIsMoveState(moving);
  }
}

void CameraManager::SetCameraPosition(int cell_x, int cell_y, int cell_z, float x, float y, float z,
                                      bool is_rotate, int radius_x, int radius_y) {
  const Vector3 offset(x, y, z);
  // Set even without a main camera, so the radii hold for later reports.
  view_area_.SetView(offset, is_rotate, radius_x, radius_y);
  Transform* const camera = MainCamera();
  if (!camera) return;

  const Vector3 center = TerrainView::GetViewPosition(cell_x, cell_y, cell_z);
  const FakeCamera target = LookingAt(center, offset, is_rotate);
  camera->set_position(target.position);
  Turn(*camera, target.forward);
  // Reads the pose after the move, so the report is about the new place. The truck slot is
  // untouched, and its strategy moves the camera again at the next Render.
  view_area_.ReportNow(PoseOf(camera));
}

}  // namespace tz
