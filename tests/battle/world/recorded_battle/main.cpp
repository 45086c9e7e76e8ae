// Plays one seeded battle and prints a hash of every frame's state. Any processor must print the
// same. Draws of random numbers are separate statements or braced lists: the order in which a
// call's arguments are evaluated differs between compilers.

#include <cinttypes>
#include <cstdio>
#include <map>
#include <string>

#include "base/process_state.h"
#include "battle/world/battle_setup.h"
#include "battle/world/geometry/paths.h"
#include "battle/world/geometry/polygon_regions.h"
#include "battle/world/geometry/round_regions.h"
#include "battle/world/geometry/utils_v2.h"
#include "battle/world/objects/map_sprite_push_logic.h"
#include "battle/world/objects/sprite_jump_logic.h"
#include "battle/world/objects/sprite_lift_logic.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/states/sprite_force_logic.h"
#include "battle/world/states/sprite_gravtiy_logic.h"
#include "battle/world/states/sprite_inertia_logic.h"
#include "battle/world/terrain/a_star.h"
#include "battle/world/terrain/map_zone.h"
#include "battle/world/terrain/tz_terrain.h"
#include "fixed/fixed_random.h"
#include "support/world/terrain_sketch.h"

namespace tz {
namespace {

constexpr int kSprites = 50;
constexpr int kFrames = 5000;
constexpr int kMapEdge = 32;
constexpr FixedNum kTick = FixedNum::FromFloat(66 / 1000.f);
constexpr FixedNum kCellSize = FixedNum::FromFloat(1.1f);

// What must happen in the battle for its hash to mean anything.
constexpr const char* kEvents[] = {"refusal", "slide",   "slope", "building", "fall",    "lift",
                                   "path",    "no path", "push",  "force",    "rebound", "death"};

// Every draw in this class comes from one seeded generator. Each frame moves the fighters, lets
// the world update, then folds what can be seen into hash_; counts_ only tells which events took
// place.
class Battle {
 public:
  Battle() {
    test::Sketch sketch = test::FlatSketch(kMapEdge, kMapEdge);
    const std::string marks = std::string(44, '1') + "00023<>^v<>^vBBx.";
    for (std::string& row : sketch) {
      for (char& mark : row) mark = marks[random_.Range(0, static_cast<int>(marks.size()))];
    }
    map_ = CreateMap();
    test::BuildTerrain(sketch, kCellSize);
    map_->AddObjLogic(std::make_shared<MapSpritePushLogic>());
    InstallTerrain(*map_, 3);
    for (int i = 0; i < kSprites; ++i) fighters_.push_back(Recruit(i));
  }

  // All fighters act in index order before the world updates, so a later fighter's skill already
  // sees the earlier ones where they walked to. Observe has to come after UpdateAll, because it
  // compares each position with the one that Walk left.
  void Play(int frame) {
    for (int i = 0; i < kSprites; ++i) {
      Command(i);
      Walk(fighters_[i]);
    }
    TzObjectManager::Instance().UpdateAll(frame * kTick, kTick);
    for (Fighter& fighter : fighters_) Observe(fighter);
  }

  uint64_t hash() const { return hash_; }
  int Count(const std::string& event) { return counts_[event]; }

 private:
  struct Fighter {
    std::shared_ptr<TzSpriteObj> sprite;
    std::shared_ptr<SpriteForceLogic> force;  // null for those that only jump and lift
    std::shared_ptr<SpriteInertiaLogic> inertia;
    FixedVec2 velocity;
    AStar::Path path;
    FixedVec2 walked_to;
  };

  // The braces fix the order: x is drawn before y. Draws are in cells, so with 32 cells of 1.1 a
  // coordinate reaches up to 35.2.
  FixedVec2 AnyPoint() {
    return FixedVec2{random_.RangeFixed(0, kMapEdge), random_.RangeFixed(0, kMapEdge)} * kCellSize;
  }

  FixedVec2 AnyVelocity(int top_speed) {
    const FixedNum speed = FixedNum::FromLua(random_.Range(0, top_speed * 1000));
    return UtilsV2Rotate::ClockWise({0, speed}, random_.RangeFixed(-360, 360));
  }

  // The braced fields are evaluated from top to bottom, which fixes the order of the draws.
  // Indices 0, 7, 14 and so on get type 1, and the replacement for a dead fighter keeps its index
  // and so its kind.
  Fighter Recruit(int index) {
    Fighter fighter{SpawnSprite(*map_, {.type = index % 7 == 0,
                                        .position = AnyPoint(),
                                        .header = AnyVelocity(1),
                                        .radius = FixedNum::FromLua(random_.Range(200, 700)),
                                        .weight = random_.Range(-1, 5)})};
    fighter.sprite->set_roof(2);
    // Force, inertia and gravity must all be in place before StartLogic, which throws for a force
    // without the other two.
    if (index % 2 == 0) {
      fighter.force = std::make_shared<SpriteForceLogic>();
      fighter.inertia = std::make_shared<SpriteInertiaLogic>();
      fighter.sprite->AddObjLogic(fighter.force);
      fighter.sprite->AddObjLogic(fighter.inertia);
      fighter.sprite->AddObjLogic(std::make_shared<SpriteGravtiyLogic>(false, nullptr));
      fighter.sprite->StartLogic();
    }
    return fighter;
  }

  // One roll picks at most one action, and the limits rise, so each branch takes what the earlier
  // ones left: 45 looks for a path, 55 sets a force or, without force logic, starts a lift, and
  // from 71 on nothing changes. A battle has 250000 rolls, so death, at one in a thousand, comes
  // up about 250 times.
  void Command(int index) {
    Fighter& fighter = fighters_[index];
    TzSpriteObj& sprite = *fighter.sprite;
    const int roll = random_.Range(0, 1000);
    if (roll < 40) {
      fighter.velocity = AnyVelocity(6);
      sprite.set_block_move(roll == 0);
    } else if (roll < 50) {
      FindPath(fighter);
    } else if (roll < 60 && fighter.force) {
      fighter.force->taken().set_hor_force(AnyVelocity(15));
      fighter.force->taken().set_ver_force(random_.Range(0, 3) * 7);
    } else if (roll < 60) {
      const FixedNum duration = FixedNum::FromFloat(random_.Range(0, 900) / 1000.f);
      sprite.logic<SpriteLiftLogic>(LogicGroup::Appear)->Lift(duration, -10);
    } else if (roll < 63) {
      sprite.MoveToPosition(AnyPoint());
    } else if (roll < 65) {
      sprite.set_speed(random_.RangeFixed(FixedNum::FromLua(500), 2));
    } else if (roll < 70) {
      UseSkill(sprite);
    } else if (roll < 71) {
      Note("death", true);
      // The fighter still holds the sprite while it is removed, so the reference stays valid. The
      // assignment below may free it, and nothing may use the reference after that.
      TzObjectManager::Instance().RemoveTzObject(sprite);
      fighter = Recruit(index);
    }
  }

  void FindPath(Fighter& fighter) {
    // The point is drawn before the check, so the number of draws doesn't depend on whether the
    // fighter has a cell.
    const MapCell* const target = TzTerrain::GetTopCell(AnyPoint());
    if (!fighter.sprite->cell() || !target) return;
    const auto path = AStar::ConstructPath(*fighter.sprite->cell(), *target, false);
    Note(path ? "path" : "no path", true);
    fighter.path = path.value_or(AStar::Path());
    for (const TzVector2 step : fighter.path) Mix(TzTerrain::CellXYtoId(step.x, step.y));
  }

  // Who stands in an area in front of the caster, and where a missile is on its way there.
  void UseSkill(const TzSpriteObj& caster) {
    const CSectorRegion sector(6, 100);
    const RectRegion beam(3, 12);
    // The caster is tested too. Results are folded in the order in which the map lists its
    // sprites, so a change of that order changes the hash.
    for (const auto& target : map_->map_sprites()) {
      Mix(sector.IsInRegion(caster.position(), caster.header(), target->position()));
      Mix(beam.IsInRegion(caster.position(), caster.header(), target->position()));
    }
    const BezierV2Path missile(
        {caster.position(), AnyPoint(), AnyPoint(), AnyPoint(), AnyPoint(), AnyPoint()}, 7);
    FixedVec2 point;
    FixedVec2 tangent;
    missile.GetPoint(missile.length() / 3, point, tangent);
    Mix(point);
    Mix(FixedVec2::Angle(tangent, caster.header()).raw());
  }

  void Walk(Fighter& fighter) {
    TzSpriteObj& sprite = *fighter.sprite;
    FixedVec2 velocity = fighter.velocity;
    if (!fighter.path.empty()) {
      const TzVector2 next = fighter.path.front();
      // For cell (3, 0) this is (7, 1) * 1.1 / 2 = (3.85, 0.55).
      const FixedVec2 middle = (FixedVec2(next.x, next.y) * 2 + FixedVec2(1, 1)) * kCellSize / 2;
      velocity = (middle - sprite.position()).normalized() * 5;
      // The velocity is already set, so this frame still heads for the middle of the reached cell
      // and the next frame turns to the following one.
      if (TzTerrain::IntPosition(sprite.position()) == next) {
        fighter.path.erase(fighter.path.begin());
      }
    }
    const FixedVec2 target = sprite.position() + velocity * kTick;
    sprite.set_header(velocity);
    const bool moved = sprite.SetPosition(target, true);
    if (!moved) fighter.path.clear();
    Note("refusal", !moved);
    Note("slide", moved && sprite.position() != target);
    fighter.walked_to = sprite.position();
  }

  void Observe(const Fighter& fighter) {
    const TzSpriteObj& sprite = *fighter.sprite;
    const MapCell* const cell = sprite.cell();
    Mix(sprite.uid());
    Mix(sprite.position());
    Mix({sprite.height(), sprite.surface()});
    Mix(sprite.position().x.ToLua());
    if (const MapZone* const zone = MapZone::GetZone(cell)) {
      for (const int32_t uid : zone->sprite_ids()) Mix(uid);
    }
    Note("slope", cell && TzTerrain::IsSlop(*cell));
    Note("building", cell && cell->build());
    Note("fall", sprite.logic<SpriteJumpLogic>(LogicGroup::Move)->is_jumping());
    Note("lift", sprite.logic<SpriteLiftLogic>(LogicGroup::Appear)->is_lifting());
    if (fighter.force) {
      const FixedVec2 heading = fighter.inertia->slide().slide_header();
      Note("force", fighter.force->cur_state_id() == ForceStateId::Taken);
      // The dot product of two directions is 1 while the slide follows the force and about -1 once
      // it has turned back; the limit leaves room for rounding.
      Note("rebound",
           FixedVec2::Dot(heading, fighter.force->taken().hor_header) < -FixedNum::FromLua(999));
    } else {
      // Checked only for these fighters, because one with forces also slides during the update and
      // its moving wouldn't show a push.
      Note("push", sprite.position() != fighter.walked_to);
    }
  }

  // False is folded in as well, so the hash tells when an event happened and not just how often.
  void Note(const char* event, bool happened) {
    if (happened) ++counts_[event];
    Mix(happened);
  }

  void Mix(FixedVec2 value) {
    Mix(value.x.raw());
    Mix(value.y.raw());
  }

  void Mix(int64_t value) {
    // The xor, the odd multiplier and the shifted xor can each be undone, so from one state two
    // different values never lead to the same next state. Unsigned overflow wraps the same way
    // everywhere.
    hash_ = (hash_ ^ static_cast<uint64_t>(value)) * 0x9e3779b97f4a7c15;
    hash_ ^= hash_ >> 29;
  }

  FixedRandom random_{20240607};
  std::shared_ptr<TzMapObj> map_;
  std::vector<Fighter> fighters_;
  std::map<std::string, int> counts_;
  // Starting from 0, leading zeros would leave the hash at 0 and go unseen.
  uint64_t hash_ = 1;
};

}  // namespace
}  // namespace tz

int main() {
  const base::ProcessScope scope;
  tz::Battle battle;
  for (int frame = 1; frame <= tz::kFrames; ++frame) battle.Play(frame);
  for (const char* event : tz::kEvents) {
    std::printf("%s: %d\n", event, battle.Count(event));
    // A single missing event fails the run before any hash is printed.
    if (battle.Count(event) == 0) return 1;
  }
  std::printf("state hash %016" PRIx64 "\n", battle.hash());
}
