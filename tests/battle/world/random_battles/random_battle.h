#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/terrain/tz_vector.h"
#include "fixed/fixed_random.h"
#include "random_map.h"
#include "state_hash.h"

namespace tz {

class TzMapObj;
class TzSpriteObj;

// One battle drawn from a seed: a random map, sprites that come and go, and each logic frame a
// random order for every sprite and now and then for the terrain. Scripts' orders go through the
// sprite and terrain adapters, in thousandths, as scripts give them; jumps, forces and flights,
// which no adapter offers, go to the logics themselves.
//
// Every number comes from one FixedRandom of the seed, which gives the same on every processor.
// Draws are separate statements or braced lists: the order in which a call's arguments are
// evaluated differs between compilers.
class RandomBattle {
 public:
  // How often each thing that a battle should show happened.
  using Tally = std::map<std::string, int64_t>;
  static constexpr const char* kEvents[] = {
      "refusal", "path", "no path", "slope", "building", "jump", "lift",     "flight",
      "force",   "push", "removal", "exile", "return",   "ruin", "mismatch", "no column"};

  RandomBattle(int32_t seed, Tally& tally);
  ~RandomBattle();

  // Plays every frame and answers the hash of all that the battle showed on the way.
  uint64_t Play();

 private:
  struct Fighter {
    int32_t uid = 0;
    int32_t speed_x = 0;  // thousandths a second
    int32_t speed_y = 0;
    bool block_move = false;
    bool has_states = false;  // force, slide and gravity
    std::vector<TzVector2> path;
    FixedVec2 walked_to;  // where its last walk ended
  };

  void Frame();
  void Spawn();
  void Order(Fighter& fighter);
  void OrderLogics(Fighter& fighter, int32_t roll);
  void Walk(Fighter& fighter);
  void FindPath(Fighter& fighter);
  void OrderDead();
  void OrderTerrain();
  void Observe(const Fighter& fighter);
  void Note(const char* event, bool happened = true);

  std::shared_ptr<TzSpriteObj> SpriteOf(const Fighter& fighter) const;
  // Thousandths, over the map or now and then beside it.
  int32_t AnyX();
  int32_t AnyY();
  // Mostly a point over one of the map's cells, where scripts put sprites.
  FixedVec2 AnyPlace();
  int32_t extent_x() const;
  int32_t extent_y() const;

  FixedRandom random_;
  StateHash hash_;
  Tally& tally_;
  RandomMap plan_;
  std::shared_ptr<TzMapObj> map_;
  FixedNum interval_;
  int32_t frame_ = 0;
  std::vector<Fighter> fighters_;
  std::vector<int32_t> dead_;  // uids of removed sprites, which orders must not reach
  std::vector<std::shared_ptr<TzSpriteObj>> off_map_;  // registered, but taken off the map
};

}  // namespace tz
