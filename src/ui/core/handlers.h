#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
struct PointerEvent;
}  // namespace engine

namespace script {
class Value;
}

// What widgets call back. Unless a widget says otherwise it keeps one handler for each event: its
// Add operation replaces that, and its Remove operation clears it.
namespace tz {

using VoidDelegate = base::Action;
using ObjectDelegate = base::Callback<void(const script::Value&)>;
using FloatDelegate = base::Callback<void(float)>;
using BoolDelegate = base::Callback<void(bool)>;
using IntDelegate = base::Callback<void(int)>;
using StringDelegate = base::Callback<void(const std::string&)>;
using Vector2Delegate = base::Callback<void(engine::Vector2)>;
using Vector3Delegate = base::Callback<void(engine::Vector3)>;
using SceneObjectDelegate = base::Callback<void(engine::GameObject&)>;
using PointerDelegate = base::Callback<void(const engine::PointerEvent&)>;
using ObjDataDelegate = base::Callback<void(engine::GameObject&, const script::Value&)>;
using ObjIntDelegate = base::Callback<void(engine::GameObject&, int)>;
using TwoFloatDelegate = base::Callback<void(float, float)>;
using TwoFloatDelegateVec = base::Callback<engine::Vector2(float, float)>;

// A text that scripts may also set to nil.
using OptionalText = std::optional<std::string>;

inline constexpr char kDefaultPressSound[] = "XT-TY-10003-1";

// Raises a flag while it exists, so that an error in a handler does not leave it raised.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  ~RaisedFlag() { flag_ = before_; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace tz
