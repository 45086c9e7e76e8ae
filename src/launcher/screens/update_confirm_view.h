#pragma once

#include "core/single.h"
#include "launcher/screens/launcher_dialog.h"

namespace tz {

// The dialog of every question the launcher asks.
class UpdateConfirmView final : public Single<UpdateConfirmView>, public LauncherDialog {
 public:
  UpdateConfirmView();

  // A question asked while another is open is dropped.
  void OpenView(ConfirmType type, std::string content, Answer callback, std::string left,
                std::string right, std::string middle, std::string title);

  // The launcher's usual form: one button, and closing the dialog quits.
  static void ConfirmOrQuit(std::string content, std::string button, base::Action on_confirm);

 private:
  void Decorate() override;
  void ForgetInstance() override { DestroyInstance(); }
};

}  // namespace tz
