/*
 * Turns anchors into points of a rectangle and tells the time in whole seconds, from the system
 * clock or, in a fast run, from the engine's.
 */
#include "ui/core/math_util.h"

#include <chrono>
#include <cmath>

#include "engine/application.h"
#include "engine/device/time.h"

namespace tz {
namespace {

double SystemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// When the engine's real-time clock read zero. Whole, so that every fast run rounds alike.
struct SimulatedEpoch {
  // With the system at 1000.7 and the engine at 0.4 this is floor(1000.3), so 1000.
  double seconds = std::floor(SystemSeconds() - engine::Time::precise_realtime());
};

}  // namespace

engine::Vector2 MathUtil::GetLocalByAnchor(const engine::RectTransform& trans,
                                           engine::Vector2 anchor) {
  // With the minimum at (-50, -20) and a size of (100, 40), the anchor (0.75, 0.75) gives (25,
  // 10).
  return trans.rect().min() + anchor * trans.rect().size();
}

engine::Vector3 MathUtil::GetWorldByAnchor(const engine::RectTransform& trans,
                                           engine::Vector2 anchor) {
  return trans.TransformPoint({GetLocalByAnchor(trans, anchor), 0});
}

int64_t MathUtil::GetTime() {
  if (!engine::Application::fast()) return std::llrint(SystemSeconds());
  return std::llrint(base::ProcessState<SimulatedEpoch>::Get().seconds +
                     engine::Time::precise_realtime());
}

}  // namespace tz
