#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "base/callback.h"
#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;

// Moves one value of an engine object to an end value, in engine time, once a frame between the
// routines and the animators. A tween destroys itself when it completes, is killed or loses its
// target, so keep it by Handle.
class Tween : public Object {
  ENGINE_OBJECT(Tween, Object)

 public:
  // Of a float, Vector2 or Vector3. `get` and `set` are members of the target, or functions that
  // take it first. The start value is read at the first step.
  //   Tween::To(group, &CanvasGroup::alpha, &CanvasGroup::set_alpha, 0, 0.5f).OnComplete(done);
  template <class T, class Get, class Set,
            class Value = std::decay_t<std::invoke_result_t<Get, T&>>>
  static Tween& To(T& target, Get get, Set set, std::type_identity_t<Value> end, float seconds) {
    return Start(
        target, [&target, get] { return Widen(std::invoke(get, target)); },
        [&target, set](Vector3 value) { std::invoke(set, target, Narrow<Value>(value)); },
        Widen(end), seconds);
  }
  static Tween& LocalMove(Transform& target, Vector3 end, float seconds);
  static Tween& Scale(Transform& target, Vector3 end, float seconds);
  static Tween& ScaleY(Transform& target, float end, float seconds);

  Tween& SetEase(Ease ease);
  Tween& SetSnapping(bool snapping);  // to whole numbers
  Tween& SetId(int64_t id);
  Tween& OnComplete(base::Action action);  // replaces the one before

  // A killed tween leaves the value where it is and does not complete.
  void Kill() { DestroyImmediate(*this); }
  static void KillAllOf(const Object& target);
  static void KillById(int64_t id);
  static bool IsTweening(const Object& target);

 private:
  struct Runner;
  using Getter = base::Callback<Vector3()>;
  using Setter = base::Callback<void(Vector3)>;

  Tween() = default;
  static Tween& Start(Object& target, Getter get, Setter set, Vector3 end, float seconds);

  static Vector3 Widen(float value) { return {value, 0, 0}; }
  static Vector3 Widen(Vector2 value) { return {value, 0}; }
  static Vector3 Widen(Vector3 value) { return value; }
  template <class Value>
  static Value Narrow(Vector3 value) {
    if constexpr (std::is_same_v<Value, float>) {
      return value.x;
    } else {
      return Value(value);
    }
  }

  void Step(float seconds);
  void Teardown() override { on_complete_ = nullptr; }

  Handle<Object> target_;
  Getter get_;  // both refer to the target, so they are called only while it lives
  Setter set_;
  std::optional<Vector3> start_;
  Vector3 end_;
  float duration_ = 0;
  double elapsed_ = 0;
  Ease ease_ = Ease::Unset;
  bool snapping_ = false;
  std::optional<int64_t> tween_id_;
  base::Action on_complete_;
};

}  // namespace engine
