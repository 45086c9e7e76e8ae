#pragma once

#include "core/mono_singleton.h"
#include "launcher/screens/launcher_dialog.h"

namespace tz {

// A dialog with a countdown, whose message is shown untranslated. Opening it again replaces that.
class UpdateNoticeView final : public MonoSingleton<UpdateNoticeView>, public LauncherDialog {
  ENGINE_OBJECT(UpdateNoticeView, engine::Component)

 public:
  UpdateNoticeView();

  void SetCountDown(float seconds);

 protected:
  void Update() override;
  void OnDestroy() override { engine::DestroyImmediate(screen().object()); }

 private:
  void Decorate() override;
  void ForgetInstance() override { DestroyInstance(); }

  float count_time_ = 0;  // the engine time at which the countdown ends
};

}  // namespace tz
