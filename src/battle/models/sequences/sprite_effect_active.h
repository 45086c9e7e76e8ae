#pragma once

#include <memory>
#include <vector>

#include "assets/pools/item_loan.h"
#include "battle/models/sequences/active.h"
#include "battle/models/sequences/active_config.h"
#include "engine/object/handle.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace tz {

// Shows a pooled effect on the model or on one of its bones for exactly its duration, whether an
// instance is to be had or not. Effects run on while the sequence is paused. Held by shared_ptr.
class SpriteEffectActive final : public IActive,
                                 public std::enable_shared_from_this<SpriteEffectActive> {
 public:
  // Of one template at a time.
  static constexpr int kInstanceLimit = 5;

  explicit SpriteEffectActive(EffectItemConfigVo config)
      : config_(std::move(config)), speed_(config_.speed) {}

  void OnStart(engine::GameObject& model) override;
  bool OnRender(float cur_time, float tick) override;
  void OnEnd() override;
  void SetSpeed(float rate) override;
  bool IsActiving() const override { return elapsed_ < config_.duration; }

 private:
  enum class Stage { kPending, kShowing, kEnded };

  void Receive(const engine::Handle<GameItemObject>& effect);
  void Follow();
  void Play();

  EffectItemConfigVo config_;
  float speed_;
  float elapsed_ = 0;
  Stage stage_ = Stage::kPending;
  engine::Handle<engine::GameObject> model_;
  engine::Handle<engine::Transform> bone_;
  ItemLoan effect_;
  std::vector<engine::Handle<engine::ParticleSystem>> particles_;
};

}  // namespace tz
