#pragma once

namespace engine {
class GameObject;
}

namespace tz {

// What one item of a sequence does.
class IActive {
 public:
  virtual ~IActive() = default;

  // The item is due. `model` is the root of the model's instance.
  virtual void OnStart(engine::GameObject& model) = 0;
  // Every frame after that one. True when the item is done.
  virtual bool OnRender(float cur_time, float tick) = 0;
  // It is done, or its sequence was stopped; so this may come twice, and before OnStart.
  virtual void OnEnd() {}

  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void SetSpeed(float rate) = 0;  // times the item's own speed
  virtual bool IsActiving() const = 0;
};

}  // namespace tz
