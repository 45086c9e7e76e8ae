#pragma once

#include <optional>

#include "battle/models/interface/interface_model.h"
#include "battle/models/sequences/active_sequence.h"

namespace tz {

// An actor over the interface. The items of a sequence all start at once when the instance is
// there; otherwise they wait for it, and then for their times.
class SpriteUIModel final : public InterfaceModel {
 public:
  using InterfaceModel::InterfaceModel;
  static std::shared_ptr<SpriteUIModel> Create(AnchorPtr anchor, const std::string& name,
                                               float scale,
                                               engine::Handle<engine::Transform> parent);

  void NormalShow();  // fully opaque

  void StartActive(const std::string& active, float header_x = 0, float header_y = 0,
                   float speed = 1) override;
  void StopActive() override { sequence_.Stop(); }
  bool IsActiving(const std::optional<std::string>& active) const override {
    return sequence_.IsPlaying(active);
  }
  void PauseActive() override { sequence_.Pause(game_item()); }
  void ResumeActive() override { sequence_.Resume(game_item()); }
  void SpeedActive(float rate) override { sequence_.SetSpeed(rate, game_item()); }

  void Render(float cur_time, float tick) override;
  void Destroy() override;

 private:
  ActiveSequence sequence_;
};

}  // namespace tz
