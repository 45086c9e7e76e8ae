/*
 * Pushes overlapping sprites apart, one pair at a time, in each logic step. Moves take effect at
 * once, so later pairs are tested against positions that earlier pairs have changed. Weights
 * choose which sprite of a pair moves, and the tick limits how far.
 */
#include "battle/world/objects/map_sprite_push_logic.h"

#include "battle/world/objects/groups.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {
namespace {

constexpr FixedNum kPushSpeed = 10;  // units a second

bool HasFeetWithin(const TzSpriteObj& sprite, const TzSpriteObj& body) {
  // A body at height 2 with a roof of 3 covers feet from 2 up to, but not including, 5.
  return sprite.height() >= body.height() && sprite.height() < body.height() + body.roof();
}

bool OverlapInHeight(const TzSpriteObj& a, const TzSpriteObj& b) {
  // Sprites at or below height 0 overlap only one another, whatever their roofs.
  if (a.height() <= 0 || b.height() <= 0) return a.height() <= 0 && b.height() <= 0;
  return HasFeetWithin(a, b) || HasFeetWithin(b, a);
}

bool Collide(const TzSpriteObj& a, const TzSpriteObj& b) {
  if (a.group_tag() == SpriteGroup::Player && b.group_tag() == SpriteGroup::Player) return false;
  if (!SpriteGroup::IsActorGroup(a.group_tag()) || !SpriteGroup::IsActorGroup(b.group_tag())) {
    return false;
  }
  const FixedNum reach = a.radius() + b.radius();
  // The comparison is strict, so sprites that just touch do not collide and a finished push comes
  // to rest.
  return (b.position() - a.position()).sqr_magnitude() < reach * reach && OverlapInHeight(a, b);
}

void MoveToward(TzSpriteObj& sprite, FixedVec2 goal, FixedVec2 longest_step) {
  const bool in_reach = longest_step.sqr_magnitude() >= (goal - sprite.position()).sqr_magnitude();
  // Stopping at the goal prevents overshoot. With a tick of 0.1 the longest step is 1: a goal 0.4
  // away is reached, one 3 away is only approached.
  sprite.set_position(in_reach ? goal : sprite.position() + longest_step);
}

// With equal weights it is `a`, the earlier on the map, that gives way.
void Separate(TzSpriteObj& a, TzSpriteObj& b, FixedNum tick) {
  // A negative weight marks a sprite that is not pushed, so two of them stay overlapped.
  if (a.weight() < 0 && b.weight() < 0) return;
  const FixedVec2 direction = (b.position() - a.position()).normalized();
  const FixedVec2 longest_step = direction * tick * kPushSpeed;
  const FixedVec2 touching = direction * (a.radius() + b.radius());
  // Weights 5 and 3 move `b`; 5 and -1 move `a`, although it is the heavier.
  if (a.weight() < 0 || (b.weight() >= 0 && a.weight() > b.weight())) {
    MoveToward(b, a.position() + touching, longest_step);
  } else {
    MoveToward(a, b.position() - touching, -longest_step);
  }
}

}  // namespace

void MapSpritePushLogic::OnProcess(FixedNum, FixedNum tick) {
  const auto owner = std::dynamic_pointer_cast<ISpriteContainer>(obj_owner());
  if (!owner) return;
  const MapSprites sprites = owner->map_sprites();
  for (auto first = sprites.begin(); first != sprites.end(); ++first) {
    const std::shared_ptr<TzSpriteObj> a = *first;
    // Starting after `first` visits each pair once and never pairs a sprite with itself.
    for (auto second = std::next(first); second != sprites.end(); ++second) {
      TzSpriteObj& b = **second;
      if (Collide(*a, b)) Separate(*a, *b.shared(), tick);
    }
  }
}

}  // namespace tz
