#pragma once

#include "battle/models/effects/switchable_model.h"

namespace tz {

// An effect on a character, or a line between two. It appears at its first placed frame, unless it
// has been hidden before.
class SpriteEffectModel final : public SwitchableModel {
 public:
  using SwitchableModel::SwitchableModel;
  // `on_loaded` runs even when the template fails to load.
  static std::shared_ptr<SpriteEffectModel> Create(AnchorPtr anchor, const std::string& name,
                                                   base::Action on_loaded = nullptr);

  void HideModel() override;
  void Render(float cur_time, float tick) override;

 private:
  void OnInstanceArrived() override;
  void OnInstanceMissing() override { NotifyLoaded(); }

  bool first_show_pending_ = true;
};

}  // namespace tz
