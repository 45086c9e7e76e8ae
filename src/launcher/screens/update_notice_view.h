#pragma once

#include "core/mono_singleton.h"
#include "launcher/screens/launcher_dialog.h"

namespace tz {

// A dialog with a countdown, whose message is shown untranslated. Opening it again replaces that.
class UpdateNoticeView final : public MonoSingleton<UpdateNoticeView> {
  ENGINE_OBJECT(UpdateNoticeView, engine::Component)

 public:
  UpdateNoticeView();

  bool IsOpen() const { return dialog_.IsOpen(); }
  void OpenView(ConfirmType type, std::string content, LauncherDialog::Answer callback,
                std::string left, std::string right, std::string middle, std::string title) {
    dialog_.OpenView(type, std::move(content), std::move(callback), std::move(left),
                     std::move(right), std::move(middle), std::move(title));
  }

  // Destroying the dialog forgets the instance, and drops the question unanswered.
  static void CloseView(bool is_destroy) { CloseDialog<UpdateNoticeView>(is_destroy); }

  // Destroys the dialog, and then answers.
  static void OnClickBtn(bool value) { AnswerDialog<UpdateNoticeView>(value); }

  void SetCountDown(float seconds);

  LauncherDialog& dialog() { return dialog_; }

 protected:
  void Update() override;
  void OnDestroy() override { engine::DestroyImmediate(dialog_.screen().object()); }

 private:
  static void Decorate(const LauncherDialog& dialog);

  LauncherDialog dialog_;
  float count_time_ = 0;  // the engine time at which the countdown ends
};

}  // namespace tz
