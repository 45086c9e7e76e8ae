/*
 * Plays one battle from a seed and condenses it into a hash. The constructor draws the interval,
 * the map and the first fighters; Play then repeats Frame, which gives orders, steps the world
 * once and mixes in what each fighter shows. The draws share one sequence, so a draw added,
 * dropped or moved changes those after it, and with them the hash. A Fighter is only the battle's
 * note about a sprite, which it finds by uid, so the note has to go when its sprite leaves.
 */
#include "random_battle.h"

#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/geometry/round_regions.h"
#include "battle/world/objects/sprite_jump_logic.h"
#include "battle/world/objects/sprite_lift_logic.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/objects/tz_object_manager.h"
#include "battle/world/states/sprite_force_logic.h"
#include "battle/world/states/sprite_gravtiy_logic.h"
#include "battle/world/states/sprite_inertia_logic.h"
#include "battle/world/terrain/tz_terrain.h"
#include "core/utils/fixed_extensions.h"

namespace tz {
namespace {

// Shared by the whole process, because the adapter's question comes without a battle. A new battle
// overwrites it, so two must not play at the same time.
FixedNum battle_interval;

}  // namespace

// The battle facade keeps its interval beside the scene, the camera and the view, which a bare
// cross compiler cannot build. The sprite adapter, which it can, asks the facade for the interval,
// and gets here what StartGame would have made of the battle's milliseconds.
FixedNum BattleSceneAdapt::logic_interval() { return battle_interval; }

// Range leaves out its upper end, so the interval is 16 to 199 milliseconds. The map has to be
// installed before the first Spawn, which puts its sprite there through the adapter.
RandomBattle::RandomBattle(int32_t seed, Tally& tally) : random_(seed), tally_(tally) {
  interval_ = SecondsOf(random_.Range(16, 200));
  battle_interval = interval_;
  plan_ = RandomMap::Draw(random_);
  map_ = plan_.Install();
  for (int32_t count = random_.Range(0, 25); count > 0; --count) Spawn();
}

RandomBattle::~RandomBattle() = default;

uint64_t RandomBattle::Play() {
  for (int32_t frames = random_.Range(150, 400); frames > 0; --frames) Frame();
  return hash_.value();
}

void RandomBattle::Frame() {
  // An order may remove its fighter, but never adds one while they are walked.
  int32_t newcomers = 0;
  // Newcomers are counted here and spawned below, since an insertion into fighters_ could move its
  // elements and leave this reference dangling.
  for (Fighter& fighter : fighters_) {
    if (random_.Range(0, 200) == 0) ++newcomers;
    Order(fighter);
  }
  // May put a returning sprite back into fighters_, so it too waits until the loop is done.
  OrderDead();
  OrderTerrain();
  // A uid of -1 marks a fighter that was removed or taken off the map. It must be gone before
  // Observe, which uses the sprite without a test for null.
  std::erase_if(fighters_, [](const Fighter& fighter) { return fighter.uid < 0; });
  for (; newcomers > 0; --newcomers) Spawn();

  // Frame numbers need not follow each other, nor change.
  const int32_t skip = random_.Range(0, 60);
  // Of the 60 values 0 repeats the frame number, 1 and 2 jump ahead by 2 to 5, and the others add
  // 1. The tick stays one interval, even when the time stands still.
  frame_ += skip == 0 ? 0 : skip < 3 ? random_.Range(2, 6) : 1;
  // What the facade's UpdateAll does to the world; the view and the camera have no part here.
  TzObjectManager::Instance().UpdateAll(frame_ * interval_, interval_);

  for (const Fighter& fighter : fighters_) Observe(fighter);
  for (const auto& sprite : map_->map_sprites()) hash_.Mix(sprite->uid());
}

void RandomBattle::Spawn() {
  // The terrain barrier holds only sprites of type 0 on the terrain; the others may walk off.
  const int32_t type = random_.Range(0, 5) == 0 ? random_.Range(1, 11) : 0;
  int32_t x = 0, y = 0;
  FixedExtensions::ToLua(AnyPlace(), x, y);
  const int32_t header_x = random_.Range(-1000, 1001);
  const int32_t header_y = random_.Range(-1000, 1001);
  const int32_t height = random_.Range(0, 4) == 0 ? random_.Range(0, 3000) : 0;
  const int32_t radius = random_.Range(0, 900);
  const int32_t weight = random_.Range(-1000, 5000);
  // Fixed start values, so that a cell which the call leaves alone mixes as the same number in
  // each run.
  int32_t cell_x = -7, cell_y = -7, cell_z = -7;
  Fighter fighter{.uid = SpriteControlAdapt::CreateSprite(type, x, y, header_x, header_y, height,
                                                          radius, weight, cell_x, cell_y, cell_z)};
  hash_.Mix(fighter.uid);
  hash_.Mix(cell_x);
  hash_.Mix(cell_y);
  hash_.Mix(cell_z);

  TzSpriteObj& sprite = *SpriteOf(fighter);
  sprite.set_roof(random_.RangeFixed(0, 3));
  sprite.set_group_tag(random_.Range(0, 11));
  fighter.has_states = random_.Range(0, 2) == 0;
  if (fighter.has_states) {
    const bool air_mode = random_.Range(0, 6) == 0;
    std::shared_ptr<const IRegion> roof;
    if (random_.Range(0, 2) == 0) roof = std::make_shared<CCricleRegion>(random_.RangeFixed(0, 2));
    sprite.AddObjLogic(std::make_shared<SpriteForceLogic>());
    sprite.AddObjLogic(std::make_shared<SpriteInertiaLogic>());
    sprite.AddObjLogic(std::make_shared<SpriteGravtiyLogic>(air_mode, roof));
    sprite.StartLogic();
  }
  // A newcomer is observed before its first walk. Without this mark its distance from the origin
  // would count as a push.
  fighter.walked_to = sprite.position();
  fighters_.push_back(std::move(fighter));
}

void RandomBattle::Observe(const Fighter& fighter) {
  const std::shared_ptr<TzSpriteObj> sprite = SpriteOf(fighter);
  int32_t x = -1, y = -1, z = -1;
  SpriteControlAdapt::GetSpritePosition(fighter.uid, x, y);
  hash_.Mix(x);
  hash_.Mix(y);
  SpriteControlAdapt::GetSpriteCell(fighter.uid, x, y, z);
  hash_.Mix(x);
  hash_.Mix(y);
  hash_.Mix(z);
  const auto zone = SpriteControlAdapt::GetZoneSprites(fighter.uid);
  for (const int32_t uid : *zone) hash_.Mix(uid);

  // The sprite's own values go in beside the adapter's thousandths, so that a difference which the
  // conversion hides still changes the hash.
  hash_.Mix(sprite->position());
  hash_.Mix(sprite->header());
  hash_.Mix(sprite->height());
  hash_.Mix(sprite->surface());
  const bool jumping = sprite->logic<SpriteJumpLogic>(LogicGroup::Move)->is_jumping();
  const MapCell* const cell = sprite->cell();
  hash_.Mix(jumping);
  hash_.Mix(sprite->logic<SpriteLiftLogic>(LogicGroup::Appear)->is_lifting());
  Note("jump", jumping);
  Note("lift", sprite->logic<SpriteLiftLogic>(LogicGroup::Appear)->is_lifting());
  // A sprite may stand on no cell, so the pointer is tested first.
  Note("slope", cell && cell->is_slope());
  Note("building", cell && cell->build());
  Note("no column", !TzTerrain::GetTopCell(sprite->position()));
  if (fighter.has_states) {
    const auto force = sprite->logic<SpriteForceLogic>(SpriteForceLogic::kSlot);
    const auto gravity = sprite->logic<SpriteGravtiyLogic>(SpriteGravtiyLogic::kSlot);
    const auto inertia = sprite->logic<SpriteInertiaLogic>(SpriteInertiaLogic::kSlot);
    hash_.Mix(force->cur_state_id());
    hash_.Mix(gravity->cur_state_id());
    hash_.Mix(inertia->cur_state_id());
    hash_.Mix(inertia->slide().slide_header());
    Note("force", force->cur_state_id() == ForceStateId::Taken);
    Note("flight", gravity->cur_state_id() == GravtiyStateId::Hover);
  } else if (!jumping) {
    // Only the map's push logic moves such a sprite between its walk and the end of the step.
    Note("push", sprite->position() != fighter.walked_to);
  }
}

void RandomBattle::Note(const char* event, bool happened) {
  // The tally belongs to the caller and adds up over its battles. A name has to be in kEvents to
  // be printed.
  if (happened) ++tally_[event];
}

// Null once the uid is no longer registered, so callers that use the result directly need a live
// fighter.
std::shared_ptr<TzSpriteObj> RandomBattle::SpriteOf(const Fighter& fighter) const {
  return TzObjectManager::Instance().GetTzObj<TzSpriteObj>(fighter.uid);
}

int32_t RandomBattle::AnyX() {
  // One draw in 40 may fall up to 3000 thousandths beside the map.
  if (random_.Range(0, 40) == 0) return random_.Range(-3000, extent_x() + 3000);
  return random_.Range(0, extent_x());
}

int32_t RandomBattle::AnyY() {
  if (random_.Range(0, 40) == 0) return random_.Range(-3000, extent_y() + 3000);
  return random_.Range(0, extent_y());
}

FixedVec2 RandomBattle::AnyPlace() {
  if (plan_.cells.empty() || random_.Range(0, 10) == 0) {
    const int32_t x = AnyX();
    const int32_t y = AnyY();
    return FixedVec2::FromLua(x, y);
  }
  // The plan keeps the cells it was drawn with, so this may also pick one outside the grid or one
  // whose column has since been removed.
  const MapCell& cell = *plan_.cells[random_.Range(0, static_cast<int32_t>(plan_.cells.size()))];
  return cell.position() + FixedVec2{random_.NextFixed(), random_.NextFixed()} * MapCell::size();
}

// In thousandths: 10 columns of 1.5 give 15000.
int32_t RandomBattle::extent_x() const { return (FixedNum(plan_.width) * MapCell::size()).ToLua(); }
int32_t RandomBattle::extent_y() const {
  return (FixedNum(plan_.length) * MapCell::size()).ToLua();
}

}  // namespace tz
