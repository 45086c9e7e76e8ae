#pragma once

#include "battle/models/sequences/active.h"
#include "battle/models/sequences/active_config.h"
#include "engine/object/handle.h"

namespace engine {
class Animator;
}

namespace tz {

// Switches the model's animator to a state. It lasts its duration; a standing or running state then
// lasts until another replaces it.
class SpriteAnimActive final : public IActive {
 public:
  explicit SpriteAnimActive(AnimItemConfigVo config)
      : config_(std::move(config)), speed_(config_.speed) {}

  void OnStart(engine::GameObject& model) override;
  bool OnRender(float cur_time, float tick) override;
  void OnPause() override;
  void OnResume() override;
  void SetSpeed(float rate) override;  // ignored before the start
  bool IsActiving() const override;

 private:
  bool HasLiveAnimator() const;
  bool NameHas(std::string_view part) const { return config_.name.find(part) != std::string::npos; }

  AnimItemConfigVo config_;
  float speed_;
  float elapsed_ = 0;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace tz
