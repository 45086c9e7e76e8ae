#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tz {

// Shows up to ten lines that the scripts write, at the top left of the screen.
class GUIDebug : public engine::Component {
  ENGINE_OBJECT(GUIDebug, engine::Component)

 public:
  // The one that woke last.
  static engine::Handle<GUIDebug> Instance();
  static void set_instance(engine::Handle<GUIDebug> instance);

  // No text clears the line. Throws unless `index` is from 0 to 9.
  void Print(std::optional<std::string> text, int index);

 protected:
  void Awake() override { set_instance(this); }
  void LateUpdate() override;

 private:
  std::array<std::optional<std::string>, 10> lines_;
};

}  // namespace tz
