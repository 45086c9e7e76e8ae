#include "battle/view/camera/camera_manager.h"
#include "battle/view/camera/camera_strategies.h"
#include "battle/view/camera/follow_player_camera_strategy.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(BattleCamera) {
  using engine::Vector3;
  using script::Pick;
  using Manager = CameraManager;

  bind.Class<Manager>("Vek.TZ.CameraManager")
      .Singleton()
      .Method("Pause", &Manager::Pause)
      .Method("Resume", &Manager::Resume)
      .Method("ReplaceTruckStrategy", &Manager::ReplaceTruckStrategy)
      .Method("FreeTrunkStrategy", &Manager::FreeTrunkStrategy)
      .Method("GetTrunkStrategy", &Manager::GetTrunkStrategy)
      .Method("PushTruckStrategy", &Manager::PushTruckStrategy)
      .Method("PopTruckStrategy", &Manager::PopTruckStrategy)
      .Method("ClearTruckStrategy", &Manager::ClearTruckStrategy)
      .Method("SetFaceStrategy", &Manager::SetFaceStrategy)
      .Method("FreeFaceStrategy", &Manager::FreeFaceStrategy)
      .Method("GetFaceStrategy", &Manager::GetFaceStrategy)
      .Method("MergeBranchStrategy", &Manager::MergeBranchStrategy)
      .Method("FreeBranchStrategy", &Manager::FreeBranchStrategy)
      .Method("SetFollowTruckStrategy", Pick<int, float, float, float, float, float, bool, bool>(
                                            &Manager::SetFollowTruckStrategy))
      .Method("SetFollowTruckStrategy", Pick<int, int, int, float, float, float, float, bool>(
                                            &Manager::SetFollowTruckStrategy))
      .Method("SetFaceTruckStrategy", &Manager::SetFaceTruckStrategy)
      .Method("SetShakeBranchStrategy", &Manager::SetShakeBranchStrategy)
      .Method("SetFollowTruckInput", &Manager::SetFollowTruckInput)
      .Method("SetFollowTruckIsMoveState", &Manager::SetFollowTruckIsMoveState)
      .Method("SetCameraPosition", &Manager::SetCameraPosition);

  bind.Class<ICameraTruckStrategy>("Vek.TZ.ICameraTruckStrategy");
  bind.Class<ICameraBranchStrategy>("Vek.TZ.ICameraBranchStrategy");

  using FollowPlayer = FollowPlayerCameraStrategy;
  bind.Class<FollowPlayer, ICameraTruckStrategy>("Vek.TZ.FollowPlayerCameraStrategy")
      .Constructor<int, float, float, float, float, bool, bool>()
      .Constructor<int, float, float, float, bool, bool>()
      .Method("SetInput", &FollowPlayer::SetInput)
      .Method("SetIsMoveState", &FollowPlayer::SetIsMoveState);

  bind.Class<FollowCellCameraStrategy, ICameraTruckStrategy>("Vek.TZ.FollowCellCameraStrategy")
      .Constructor<Vector3, Vector3, bool>();

  bind.Class<ShakeCameraStrategy, ICameraBranchStrategy>("Vek.TZ.ShakeCameraStrategy")
      .Constructor<float, float>();
}

}  // namespace tz
