#pragma once

namespace tz {

// Slot numbers of logics. Each kind of owner has a numbering of its own.
struct LogicGroup {
  static constexpr int kSlotCount = 21;

  enum OfSprite {
    Move,
    Appear,
    Force,
    View,
    Hangup,
    Inertia,
    Gravtiy,
    Involve,
    Buffer,
    Robot,
    SkillArm,
    PlayerTarget,
    BindMapClick,
    Quality,
    Occlusion,
    Exit,
    YNavi,
    MixNavi,
    DropPickup,
    Hurt,
    AIGuard,
  };

  enum OfScene { SceneState, SceneCustom, CameraZoom };

  enum OfMap {
    TerrianBarrier,
    TerrainDrift,
    MapSpritePush,
    TerrainBox,
    TerrainForms,
    MapClick,
    MapCamera,
    MapAction,
    MapView,
    MapJump,
  };
};

}  // namespace tz
