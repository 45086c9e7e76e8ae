/*
 * Names layer numbers and tag strings as compile-time constants.
 */
#pragma once

#include <string_view>

namespace tz {

// The scene's layer numbers and object tags.
struct LayerAndTagConstant {
  // These are indices, not bit masks: Layer_UNIT is 9, and a mask holding it would be 1 << 9, or
  // 512.
  static constexpr int Layer_Default = 0;
  static constexpr int Layer_TransparentFX = 1;
  static constexpr int Layer_IgnoreRaycast = 2;
  static constexpr int Layer_3 = 3;
  static constexpr int Layer_Water = 4;
  static constexpr int Layer_UI = 5;
  static constexpr int Layer_6 = 6;
  static constexpr int Layer_7 = 7;
  static constexpr int Layer_MAP = 8;
  static constexpr int Layer_UNIT = 9;
  static constexpr int Layer_PLOT = 10;

  static constexpr std::string_view Tag_Terrain = "Terrain";
  static constexpr std::string_view Tag_Player = "Player";
  static constexpr std::string_view Tag_Building = "Building";
  // Name and text differ here: Tag_Effect is "EffectLayer1", while Tag_Effect2 is "EffectLayer2".
  static constexpr std::string_view Tag_Effect = "EffectLayer1";
  static constexpr std::string_view Tag_Effect2 = "EffectLayer2";
  static constexpr std::string_view Tag_Trigger = "Trigger";
  static constexpr std::string_view Tag_GoldIcon = "GoldIcon";
};

}  // namespace tz
