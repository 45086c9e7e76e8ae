/*
 * Gives scripts control of the camera at two levels. They can call the manager's shortcuts, which
 * build a strategy and install it in one go, or construct a strategy themselves and hand it to
 * ReplaceTruckStrategy, SetFaceStrategy or MergeBranchStrategy. The second way leaves the script
 * with the object, so it can go on calling the strategy's own methods. The quoted names form the
 * script interface and are independent of the C++ names.
 */
#include "battle/view/camera/camera_manager.h"
#include "battle/view/camera/camera_strategies.h"
#include "battle/view/camera/follow_player_camera_strategy.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

SCRIPT_BINDINGS(BattleCamera) {
  using engine::Vector3;
  using script::Pick;
  using Manager = CameraManager;

  // SetFollowTruckStrategy is bound twice under one name, and Pick selects the C++ overload by its
  // parameter list. Both take eight arguments, so the count does not tell them apart: the seventh
  // is a bool when following a sprite and the speed when looking at a cell. A change to either C++
  // signature has to be repeated in its Pick list.
  bind.Class<Manager>("Vek.TZ.CameraManager")
      .Singleton()
      .Method("Pause", &Manager::Pause, Doc("Stops moving the camera"))
      .Method("Resume", &Manager::Resume, Doc("Moves the camera again"))
      .Method("ReplaceTruckStrategy", &Manager::ReplaceTruckStrategy,
              Doc("strategyName, pStrategy, fltSpeed",
                  "Follows a new truck strategy; units a second to reach it, 0 or less jumps"))
      .Method("FreeTrunkStrategy", &Manager::FreeTrunkStrategy,
              Doc("Ends the truck strategy and empties its slot"))
      .Method("GetTrunkStrategy", &Manager::GetTrunkStrategy, Doc("The truck strategy, or nil"))
      .Method("PushTruckStrategy", &Manager::PushTruckStrategy,
              Doc("Keeps the truck strategy aside, one deep, and frees its slot"))
      .Method("PopTruckStrategy", &Manager::PopTruckStrategy,
              Doc("Takes the kept truck strategy back; the camera jumps to it"))
      .Method("ClearTruckStrategy", &Manager::ClearTruckStrategy,
              Doc("Forgets the kept truck strategy"))
      .Method("SetFaceStrategy", &Manager::SetFaceStrategy,
              Doc("strategyName, pStrategy, fltSpeed",
                  "Follows a face strategy over the truck; units a second, 0 or less jumps"))
      .Method("FreeFaceStrategy", &Manager::FreeFaceStrategy,
              Doc("fltSpeed", "Ends the face strategy and returns to the truck; false without one"))
      .Method("GetFaceStrategy", &Manager::GetFaceStrategy,
              Doc("The truck strategy, or nil, as GetTrunkStrategy"))
      .Method("MergeBranchStrategy", &Manager::MergeBranchStrategy,
              Doc("stategyName, pStrategy", "Runs a branch strategy over the others; true"))
      .Method("FreeBranchStrategy", &Manager::FreeBranchStrategy,
              Doc("Ends the branch strategy; false without one"))
      .Method("SetFollowTruckStrategy",
              Pick<int, float, float, float, float, float, bool, bool>(
                  &Manager::SetFollowTruckStrategy),
              Doc("spriteId, x, y, z, h, speed, isRotate, isNewForecast",
                  "Follows a sprite from an offset in scene units; h is not used"))
      .Method(
          "SetFollowTruckStrategy",
          Pick<int, int, int, float, float, float, float, bool>(&Manager::SetFollowTruckStrategy),
          Doc("cellx, celly, cellz, cameraoffsetx, cameraoffsety, cameraoffsetz, speed, "
              "isRotate",
              "Looks at a cell's centre from an offset in scene units"))
      .Method("SetFaceTruckStrategy", &Manager::SetFaceTruckStrategy,
              Doc("spriteId, x, y, z, h, speed, isRotate",
                  "Follows a sprite as the face strategy; h is not used"))
      .Method("SetShakeBranchStrategy", &Manager::SetShakeBranchStrategy,
              Doc("duration, range", "Shakes the camera up and down by range for duration seconds"))
      .Method("SetFollowTruckInput", &Manager::SetFollowTruckInput,
              Doc("x, y", "The joystick's direction, for a sprite-following truck strategy"))
      .Method("SetFollowTruckIsMoveState", &Manager::SetFollowTruckIsMoveState,
              Doc("isMoveState", "Whether the role moves, for a new-forecast following strategy"))
      .Method("SetCameraPosition", &Manager::SetCameraPosition,
              Doc("cellx, celly, cellz, cameraoffsetx, cameraoffsety, cameraoffsetz, isRoate, "
                  "radiusX, radiusY",
                  "Puts the camera on a cell at once and sets the view area's radii in cells"));

  // The two strategy interfaces have no constructor here, so scripts get them only through the
  // concrete classes below, which name them as their base. That base is what lets a constructed
  // strategy be passed to the manager, and it also decides the slot: truck strategies serve as
  // truck or face, branch strategies as branch.
  bind.Class<ICameraTruckStrategy>("Vek.TZ.ICameraTruckStrategy");
  bind.Class<ICameraBranchStrategy>("Vek.TZ.ICameraBranchStrategy");

  using FollowPlayer = FollowPlayerCameraStrategy;
  // The two constructors differ only in fltH, so seven arguments select the first and six the
  // second. SetInput and SetIsMoveState act on this very object, whereas the manager's
  // SetFollowTruckInput and SetFollowTruckIsMoveState reach only the strategy in the truck slot. A
  // script that uses this as a face strategy therefore has to call them here.
  bind.Class<FollowPlayer, ICameraTruckStrategy>("Vek.TZ.FollowPlayerCameraStrategy")
      .Constructor<int, float, float, float, float, bool, bool>(
          Doc("spriteId, fltX, fltY, fltZ, fltH, isRotate, isNewForecast",
              "Follows a sprite from an offset in scene units; fltH is not used"))
      .Constructor<int, float, float, float, bool, bool>(
          Doc("spriteId, fltX, fltY, fltZ, isRotate, isNewForecast",
              "Follows a sprite from an offset in scene units"))
      .Method("SetInput", &FollowPlayer::SetInput,
              Doc("joyHeaderx, joyHeadery", "The joystick's direction; (0, 0) for none"))
      .Method("SetIsMoveState", &FollowPlayer::SetIsMoveState,
              Doc("isMoveState", "Whether the role moves; new forecast only"));

  // Despite its name, cellPos is a point in the scene. The manager's cell version of
  // SetFollowTruckStrategy takes cell indices and converts them first; a script that constructs
  // this class has to pass the converted point.
  bind.Class<FollowCellCameraStrategy, ICameraTruckStrategy>("Vek.TZ.FollowCellCameraStrategy")
      .Constructor<Vector3, Vector3, bool>(
          Doc("cellPos, offset, isRotate", "Looks at a scene point from an offset"));

  // The manager's SetShakeBranchStrategy builds the same object and installs it at once, ending
  // the branch strategy that was there.
  bind.Class<ShakeCameraStrategy, ICameraBranchStrategy>("Vek.TZ.ShakeCameraStrategy")
      .Constructor<float, float>(
          Doc("duration, range", "Shakes up and down by range for duration seconds, once"));
}

}  // namespace tz
