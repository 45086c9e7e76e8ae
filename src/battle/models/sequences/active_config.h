#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the sequence table. Times are in seconds.
namespace tz {

// The last two are reserved, and have no action.
struct ActiveItemType {
  static constexpr std::string_view Anim = "anim";
  static constexpr std::string_view Effect = "effect";
  static constexpr std::string_view Shader = "shader";
  static constexpr std::string_view ImageEffect = "imageEffect";
};

struct AnimLayer {
  enum : int { BaseLayer, DownLayer, UpLayer };
};

struct AnimItemConfigVo {
  std::string name;  // of an animator state
  float speed = 0;
  int layer = AnimLayer::BaseLayer;
  float duration = 0;
};

struct EffectItemConfigVo {
  std::string name;  // of an effect template
  float speed = 0;
  std::string bone;  // empty for the model's root
  float duration = 0;
};

struct ActiveItemConfigVo {
  std::string type;
  float time = 0;  // after the sequence's start
  std::optional<AnimItemConfigVo> anim;
  std::optional<EffectItemConfigVo> effect;
};

struct ActiveInfoConfigVo {
  std::vector<ActiveItemConfigVo> items;
};

}  // namespace tz
