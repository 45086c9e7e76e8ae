#pragma once

#include <cstdint>
#include <vector>

namespace tz {

// The sides of a battle and their relations.
struct CampGroup {
  enum : int32_t {
    None,
    Justice,
    Evil,
    Neutral,
    RELATION_ENEMY,
    RELATION_TEAMMATE,
    RELATION_NEUTRAL,
  };

  static int32_t GetEnemyGroup(int32_t group);
  static int32_t GetCampRelateGroup(int32_t group, int32_t relation);
  static std::vector<int32_t> GetCampGroups(int32_t group);
};

// The kinds of sprite that logics tell apart.
struct SpriteGroup {
  enum : int32_t {
    None,
    SelfPlayer,
    Player,
    Monster,
    RobotPlayer,
    Npc,
    Exit,
    Collect,
    Status,
    Notice,
    Pet,
  };

  static bool IsActorGroup(int32_t /*group*/) { return true; }
};

}  // namespace tz
