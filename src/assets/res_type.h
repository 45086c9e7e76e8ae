#pragma once

#include "base/enum_names.h"

namespace tz {

// The kind of a resource. It selects the rule for the bundle's name, the load queue, and which
// sweeps may unload it.
enum class ResType {
  DEFAULT,
  UITextures,
  UI,
  AUDIO,
  EFFECT,
  ACTOR,
  LUA,
  CONFIG,
  BATCH,
  SCENES,
  CELLS,
  ADH,
  MAP,
};
ENUM_NAMES(ResType, DEFAULT, UITextures, UI, AUDIO, EFFECT, ACTOR, LUA, CONFIG, BATCH, SCENES,
           CELLS, ADH, MAP);

// The usual priorities of requests. Within a kind, a smaller one is served first.
struct Priority {
  static constexpr int PLOT = 0;
  static constexpr int MYROLE = 30;
  static constexpr int UI = 65;
  static constexpr int MYPET = 70;
  static constexpr int UIUNIT = 75;
  static constexpr int NPC = 80;
  static constexpr int MOSTER = 85;
  static constexpr int OTHERROLE = 90;
  static constexpr int OTHEPET = 95;
  static constexpr int DEFAULT = 100;
};

}  // namespace tz
