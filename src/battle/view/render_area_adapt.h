#pragma once

#include <algorithm>
#include <vector>

#include "base/callback.h"

namespace tz {

class MapColumn;
class TzMapObj;
class TzSpriteObj;

// Tells the scripts which sprites and cells come into view (`handle` 1) and leave it (0). Sprites
// within a circle of cells are reported at once; the cells of a window go through the cell
// pipeline, a few each frame. A callback that fails is reported on the console and counts as told.
class RenderAreaAdapt {
 public:
  using RenderSpriteDelegate = base::Callback<void(int handle, int sprite_id, int sprite_type)>;
  using RenderCellDelegate = base::Callback<void(int handle, int x, int y, int z)>;

  // What changes while a callback is missing is never reported.
  static void SetSpriteRenderCallback(RenderSpriteDelegate on_sprite, RenderCellDelegate on_cell);

  // The rim is outside. Sprites enter in the map's order and leave in the order they were shown.
  static void SetSpriteRenderArea(const TzMapObj* map, int cell_x, int cell_y, int radius);
  // For the map's events, between two moves of the circle.
  static void OnAddSprite(TzSpriteObj& sprite);
  static void OnRemoveSprite(TzSpriteObj& sprite);

  // The centre that is already shown changes nothing, whatever the half-widths.
  static void SetCellRenderArea(int center_x, int center_y, int radius_x, int radius_y);

  static void AddRenderSprite(int sprite_id, int sprite_type);
  static void RemoveRenderSprite(int sprite_id, int sprite_type);
  static void AddRenderCell(const MapColumn& column);
  static void RemoveRenderCell(const MapColumn& column);

  // Forgets what is shown, without reporting it.
  static void Clear();
  // Also drops the callbacks and the waiting steps of every pipeline.
  static void Destroy();

  // The elements of `candidates`, in order and with repetitions, that `known` lacks.
  template <class T>
  static std::vector<T> Except(const std::vector<T>& known, std::vector<T> candidates) {
    std::erase_if(candidates, [&](const T& one) { return std::ranges::count(known, one) > 0; });
    return candidates;
  }
};

}  // namespace tz
