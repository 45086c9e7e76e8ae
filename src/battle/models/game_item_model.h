#pragma once

#include "battle/models/pooled_model.h"
#include "battle/models/sequences/active_sequence.h"

namespace tz {

// A pooled model of the battle scene that runs one sequence at a time. Until its instance is there
// it neither follows its anchor nor counts the sequence's time.
class GameItemModel : public PooledModel {
 public:
  using PooledModel::PooledModel;

  // An unknown name changes nothing. The heading and the speed are not used.
  void StartActive(const std::string& active, float header_x = 0, float header_y = 0,
                   float speed = 1) override;
  void StopActive() override;
  bool IsActiving(const std::optional<std::string>& active) const override {
    return sequence_.name() == active;
  }
  void PauseActive() override { sequence_.Pause(game_item()); }
  void ResumeActive() override { sequence_.Resume(game_item()); }
  void SpeedActive(float rate) override { sequence_.SetSpeed(rate, game_item()); }

  void Render(float cur_time, float tick) override;
  void Destroy() override;

 protected:
  const ActiveSequence& sequence() const { return sequence_; }

 private:
  ActiveSequence sequence_;
};

}  // namespace tz
