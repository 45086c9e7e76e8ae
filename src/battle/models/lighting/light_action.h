#pragma once

#include <memory>

namespace tz {

class TzLight;

// The base of what animates a light, once every lighting pass. By itself it changes nothing.
class LightAction {
 public:
  virtual ~LightAction() = default;

  virtual void Attach(const std::shared_ptr<TzLight>& light) { set_light(light); }
  virtual void Detach() { light_.reset(); }
  virtual void Update(float /*cur_time*/, float /*tick*/) {}

  std::shared_ptr<TzLight> light() const { return light_.lock(); }
  void set_light(const std::shared_ptr<TzLight>& light) { light_ = light; }

 private:
  std::weak_ptr<TzLight> light_;
};

}  // namespace tz
