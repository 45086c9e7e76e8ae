#pragma once

#include <optional>
#include <string_view>

#include "battle/models/game_item_model.h"
#include "battle/models/shading/ramp.h"

namespace tz {

// What cells and buildings have in common: an optimised model that stands at a cell, and fades,
// sways and grows. Every call starts a ramp of its own; of two that overlap, the later one shows.
class TerrainModel : public GameItemModel {
 public:
  // These do nothing without an instance.
  void Transparent();
  void NormalShow();
  void Shake();
  void Growing();  // the instance's first child, from a tenth to nine tenths of its height

  void Destroy() override;

 protected:
  struct Style {
    std::string_view transparent_key, normal_show_key, shake_key, growing_key;  // of the timers
    float faded_alpha, shown_alpha, alpha_step;
    float swing_range, swing_x;
    std::optional<float> swing_z;
  };

  // `style` outlives the model.
  TerrainModel(AnchorPtr anchor, bool lit, const Style& style)
      : GameItemModel(std::move(anchor), /*optimize=*/true, lit), style_(style) {}

  void StandUnder(engine::GameObject& root);  // the arrival steps

 private:
  std::string NextKey(std::string_view prefix) const;
  void FadeTo(std::string key, float alpha, float step);
  void Sway(float range, float power, float x, float z);
  void SetHeight(float height);

  const Style& style_;
};

}  // namespace tz
