#pragma once

#include "engine/ui/controls/toggle.h"
#include "ui/controls/captioned.h"
#include "ui/core/handlers.h"

namespace tz {

// A toggle with a caption and a press sound.
class CCheckBox : public Captioned<engine::Toggle> {
  ENGINE_OBJECT(CCheckBox, engine::Toggle)

 public:
  // Every handler that was added runs.
  void AddChange(BoolDelegate handler) { on_change_.Add(std::move(handler)); }
  void RemoveChange() { on_change_.Clear(); }

  // Switches it without telling the handlers.
  void SetSelect(bool on);

  void set_sound(OptionalText key) { sound_ = std::move(key); }

  // Only plays the sound, even while the check box is not interactable.
  void OnPointerDown(const engine::PointerEvent& event) override;

 protected:
  virtual void OnInit();
  virtual void OnChange(bool on);

  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalText sound_ = kDefaultPressSound;
  base::Event<bool> on_change_;
  bool ignore_callback_ = false;
};

}  // namespace tz
