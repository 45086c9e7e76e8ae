/*
 * Keeps a circle of sprites and a window of columns around the viewed cell, and reports what
 * enters or leaves them. Sprites are reported at once through on_sprite, with `shown` making sure
 * that none is announced twice in a row. Cells go through UtilsPipline and reach on_cell and
 * ReflorRender when their turn comes. The callbacks may call back into this code, so the sprite
 * walk works on lists of its own and checks that it is still the current one.
 */
#include "battle/view/render_area_adapt.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "base/generation.h"
#include "base/process_state.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/view/cell_window.h"
#include "battle/world/objects/tz_map_obj.h"
#include "battle/world/objects/tz_sprite_obj.h"
#include "battle/world/terrain/tz_terrain.h"
#include "core/frame/utils_pipline.h"
#include "engine/device/console.h"

namespace tz {
namespace {

constexpr float kSecondsPerCell = 0.002f;
constexpr int kMaxWaitingCells = 50;

struct Circle {
  bool Holds(const TzSpriteObj& sprite) const {
    const MapCell* const cell = sprite.cell();
    if (!cell) return false;
    const double dx = static_cast<double>(cell->x()) - center.x;
    const double dy = static_cast<double>(cell->y()) - center.y;
    // The edge is outside: with radius 5, a cell 3 and 4 away gives 25 < 25 and is not held. The
    // initial radius of 0 holds nothing, not even the centre.
    return dx * dx + dy * dy < radius * radius;
  }

  TzVector2 center;
  double radius = 0;
};

struct ViewAreas {
  RenderAreaAdapt::RenderSpriteDelegate on_sprite;
  RenderAreaAdapt::RenderCellDelegate on_cell;

  std::optional<TzVector2> window_center;
  CellWindow window;

  Circle circle;
  std::unordered_map<std::shared_ptr<TzSpriteObj>, uint64_t> shown;  // to its rank in showing
  uint64_t last_rank = 0;
  base::Generation circle_walks;  // advances when the circle or what it shows is replaced
  SpriteList spare_list;          // kept for its memory
};

ViewAreas& State() { return base::ProcessState<ViewAreas>::Get(); }

void Show(const std::shared_ptr<TzSpriteObj>& sprite) {
  ViewAreas& state = State();
  // Entered before the callback runs, so a nested Show of the same sprite stops here. A refused
  // sprite still uses up a rank, which is harmless as only the order counts.
  if (!state.shown.try_emplace(sprite, ++state.last_rank).second) return;
  RenderAreaAdapt::AddRenderSprite(sprite->uid(), sprite->sprite_type());
}

void Hide(const std::shared_ptr<TzSpriteObj>& sprite) {
  // `sprite` must not refer to the key inside `shown`, which this erase destroys before uid() is
  // read below.
  if (State().shown.erase(sprite) == 0) return;
  RenderAreaAdapt::RemoveRenderSprite(sprite->uid(), sprite->sprite_type());
}

void ReportCell(bool shown, TzVector3 cell) {
  // Only the callback is guarded, so when it fails the meshor is still added or removed.
  engine::Guarded([&] { State().on_cell(shown, cell.x, cell.y, cell.z); });
  if (!MeshorGrid::Covers(cell.x, cell.y)) return;
  if (shown) {
    ReflorRender::AddMeshor(cell.x, cell.y);
  } else {
    ReflorRender::DelMeshor(cell.x, cell.y);
  }
}

void QueueColumn(bool shown, const MapColumn& column) {
  if (!State().on_cell) return;
  for (const auto& cell : column.GetCells()) {
    const TzVector3 place{cell->x(), cell->y(), cell->z()};
    // The job takes the place by value, so it does not depend on the cell still existing when it
    // runs.
    UtilsPipline::Instance().DoPipline(
        PiplineName::RenderCell, kSecondsPerCell,
        [shown, place](const std::any&) { ReportCell(shown, place); }, {}, kMaxWaitingCells);
  }
}

}  // namespace

void RenderAreaAdapt::SetSpriteRenderCallback(RenderSpriteDelegate on_sprite,
                                              RenderCellDelegate on_cell) {
  State().on_sprite = std::move(on_sprite);
  State().on_cell = std::move(on_cell);
}

void RenderAreaAdapt::SetSpriteRenderArea(const TzMapObj* map, int cell_x, int cell_y, int radius) {
  ViewAreas& state = State();
  state.circle = {{cell_x, cell_y}, static_cast<double>(radius)};
  // Begins a new walk even without a map, so that an outer call interrupted by a callback stops
  // showing and hiding.
  const base::Generation::Walk walk = state.circle_walks.Begin();
  if (!map) return;

  const auto keep_map = map->shared_from_this();
  const auto in_view = [&](const TzSpriteObj& sprite) {
    return state.circle.Holds(sprite) && map->HasSprite(sprite);
  };
  // Taken out of the state, so a nested call gets a list of its own instead of changing this one.
  SpriteList changed = std::exchange(state.spare_list, {});

  for (const auto& sprite : map->map_sprites()) {
    if (state.circle.Holds(*sprite) && !state.shown.contains(sprite)) changed.push_back(sprite);
  }
  for (const auto& sprite : changed) {
    // Checked again, because the callback for an earlier sprite may have moved this one or taken
    // it off the map.
    if (walk.current() && in_view(*sprite)) Show(sprite);
  }
  changed.clear();

  for (const auto& [sprite, rank] : state.shown) {
    if (!in_view(*sprite)) changed.push_back(sprite);
  }
  // `shown` has no order of its own, so the ranks make sprites leave in the order they were shown.
  // The sort must come before the first Hide, since at() throws for a sprite already erased.
  std::ranges::sort(changed, {}, [&](const auto& sprite) { return state.shown.at(sprite); });
  for (const auto& sprite : changed) {
    if (walk.current()) Hide(sprite);
  }
  changed.clear();
  state.spare_list = std::move(changed);
}

void RenderAreaAdapt::OnAddSprite(TzSpriteObj& sprite) {
  if (State().circle.Holds(sprite)) Show(sprite.shared());
}

void RenderAreaAdapt::OnRemoveSprite(TzSpriteObj& sprite) {
  // A shown sprite that has moved out of the circle is passed over here; SetSpriteRenderArea hides
  // it on its next walk with a map.
  if (State().circle.Holds(sprite)) Hide(sprite.shared());
}

void RenderAreaAdapt::SetCellRenderArea(int center_x, int center_y, int radius_x, int radius_y) {
  ViewAreas& state = State();
  const TzVector2 center{center_x, center_y};
  // Only the centre is compared, so new radii take effect once the centre moves or Clear has run.
  if (state.window_center == center) return;

  const CellWindow next(center, {radius_x, radius_y}, TzTerrain::size());
  // Away from the grid's edges, moving the centre from x = 10 to 11 with radius 2 turns columns 8
  // to 12 into 9 to 13: x = 8 is hidden, x = 13 is shown and the rest are left alone.
  state.window.ForEachChange(next, [](bool shown, int x, int y) {
    if (const MapColumn* const column = TzTerrain::GetCells(x, y)) QueueColumn(shown, *column);
  });
  state.window_center = center;
  state.window = next;
}

void RenderAreaAdapt::AddRenderSprite(int sprite_id, int sprite_type) {
  engine::Guarded([&] { State().on_sprite(1, sprite_id, sprite_type); });
}

void RenderAreaAdapt::RemoveRenderSprite(int sprite_id, int sprite_type) {
  engine::Guarded([&] { State().on_sprite(0, sprite_id, sprite_type); });
}

void RenderAreaAdapt::AddRenderCell(const MapColumn& column) { QueueColumn(true, column); }
void RenderAreaAdapt::RemoveRenderCell(const MapColumn& column) { QueueColumn(false, column); }

void RenderAreaAdapt::Clear() {
  ViewAreas& state = State();
  state.shown.clear();
  // Stops a walk that is under way, which would otherwise go on to fill `shown` again. No sprite
  // or cell is reported as hidden.
  state.circle_walks.Advance();
  state.window_center.reset();
  state.window = {};
}

void RenderAreaAdapt::Destroy() {
  // Comes before the callbacks are removed, because a waiting job reads on_cell only when it runs.
  UtilsPipline::Instance().ClearPipline();
  SetSpriteRenderCallback(nullptr, nullptr);
  Clear();
}

}  // namespace tz
