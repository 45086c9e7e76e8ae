#pragma once

#include <memory>

#include "base/event.h"
#include "battle/world/objects/tz_obj.h"
#include "battle/world/terrain/map_cell.h"
#include "battle/world/terrain/tz_terrain.h"
#include "battle/world/terrain/tz_vector.h"
#include "fixed/fixed_vec2.h"

namespace tz {

class TzMapObj;

// Anything that stands or moves on the map, in world units. Without a map it ignores changes of
// position, heading and height, and reports heading, height and altitude as zero.
class TzSpriteObj final : public TzObj {
 public:
  using CellEvent = base::Event<MapCell* /*new*/, MapCell* /*old*/, TzSpriteObj&>;
  using SurfaceEvent = base::Event<FixedNum /*new*/, FixedNum /*old*/>;

  using TzObj::TzObj;

  std::string_view class_name() const override { return "TzSpriteObj"; }
  void Create(const TzObjectVO& vo) override;
  void Destroy() override;

  std::shared_ptr<TzSpriteObj> shared() {
    return std::static_pointer_cast<TzSpriteObj>(shared_from_this());
  }

  std::shared_ptr<TzMapObj> map_obj() const { return map_.lock(); }
  void OnEnterMap(const std::shared_ptr<TzMapObj>& map, FixedVec2 position, FixedVec2 header,
                  FixedNum height);
  void OnLeaveMap() { map_.reset(); }

  // With `vetted`, a move onto another top cell is put to the map's barriers, unless the sprite
  // stands exactly at the origin. False when it has no map or the move is refused.
  bool SetPosition(FixedVec2 position, bool vetted);
  void MoveToPosition(FixedVec2 position) { SetPosition(position, false); }
  FixedVec2 position() const { return position_; }
  void set_position(FixedVec2 position) { SetPosition(position, true); }
  // From the corner of its cell; an error without a cell.
  FixedVec2 local_position() const;

  // Takes cell and surface from the terrain. Over no cell the surface keeps its last value.
  void UpdateSurface();
  MapCell* cell() const { return cell_.get(); }
  FixedNum surface() const { return surface_; }

  // Above the surface, never negative; a change is put to the map's barriers.
  FixedNum height() const { return on_map() ? height_ : 0; }
  void set_height(FixedNum height);
  FixedNum altitude() const { return on_map() ? surface_ + height_ : 0; }
  void set_altitude(FixedNum altitude) { set_height(altitude - surface_); }

  // Not normalised. The zero vector is ignored.
  FixedVec2 header() const { return on_map() ? header_ : FixedVec2(); }
  void set_header(FixedVec2 header);

  FixedNum radius() const { return radius_; }
  void set_radius(FixedNum radius) { radius_ = radius; }
  FixedNum weight() const { return weight_; }
  void set_weight(FixedNum weight) { weight_ = weight; }
  // How far its top lies above its feet.
  FixedNum roof() const { return roof_; }
  void set_roof(FixedNum roof) { roof_ = roof; }
  // A SpriteGroup value.
  int32_t group_tag() const { return group_tag_; }
  void set_group_tag(int32_t tag) { group_tag_ = tag; }
  int32_t sprite_type() const { return sprite_type_; }
  void set_sprite_type(int32_t type) { sprite_type_ = type; }
  bool block_move() const { return block_move_; }
  void set_block_move(bool block) { block_move_ = block; }
  std::shared_ptr<TzSpriteObj> parent_sprite() const { return parent_.lock(); }
  void set_parent_sprite(const std::shared_ptr<TzSpriteObj>& parent) { parent_ = parent; }

  CellEvent& on_cell_changed() { return on_cell_changed_; }
  // Not raised for a change to 0.
  SurfaceEvent& on_surface_changed() { return on_surface_changed_; }

 private:
  friend class TzMapObj;

  bool on_map() const { return !map_.expired(); }
  // With the top cell under the position, as the terrain answers it now, and its column.
  void UpdateSurface(const TzTerrain::Top& top, TzVector2 at);
  // From a map's taking it off until the map has told of that, or is destroyed without telling.
  void StartLeaving() { leaving_ = true; }
  void EndLeaving();
  // The one place where a destroyed sprite lets go of its cell: once no map has yet to tell of its
  // leaving, since those who hear of it may still ask where it stood.
  void LetGoOfCellOnceTold();

  std::weak_ptr<TzMapObj> map_;
  // Where the map last listed it; the map checks that the slot still holds this sprite.
  size_t map_slot_ = 0;
  bool leaving_ = false;  // a map has yet to tell of its leaving
  CellHold cell_;
  TzVector2 column_;  // under the position when the surface was last taken
  FixedVec2 position_;
  FixedVec2 header_;
  FixedNum height_;
  FixedNum surface_;
  FixedNum radius_;
  int32_t sprite_type_ = 0;
  bool block_move_ = false;
  CellEvent on_cell_changed_;
  SurfaceEvent on_surface_changed_;
  FixedNum weight_;
  FixedNum roof_;
  int32_t group_tag_ = 0;
  std::weak_ptr<TzSpriteObj> parent_;
};

}  // namespace tz
