#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tz {

// The scene object that the SDK's messages go to. Made when missing, and kept across scene loads.
engine::GameObject& SdkReceiverObject();

// The game's receiver of SDK messages, which it hands to the scripts unparsed.
class SdkCallback : public engine::Component {
  ENGINE_OBJECT(SdkCallback, Component)

 public:
  static void InitCallback();  // each call adds one more receiver

  void SdkCallbackCustomizeEvent(const std::string& message);
};

}  // namespace tz
