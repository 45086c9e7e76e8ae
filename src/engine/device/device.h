#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/math/vector.h"

namespace engine {

enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional };
ENUM_NAMES(SystemLanguage, Unknown, English, Chinese, ChineseSimplified, ChineseTraditional);

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};
ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork,
           ReachableViaLocalAreaNetwork);

// Facts about the device, and the game's wishes to it. The back end (or a test) writes the first
// and reads the second.
struct Device {
  static Device& Get();
  Device();

  int memory_megabytes;
  SystemLanguage language;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  Vector3 acceleration;  // in units of gravity
  int screen_width = 1334;
  int screen_height = 750;
  bool is_editor = false;  // an authoring tool hosts the game

  bool never_sleep = false;
  float gyroscope_interval = 0;
  std::string clipboard;
};

}  // namespace engine
