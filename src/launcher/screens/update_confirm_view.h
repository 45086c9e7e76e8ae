#pragma once

#include "core/single.h"
#include "launcher/screens/launcher_dialog.h"

namespace tz {

// The dialog of every question the launcher asks.
class UpdateConfirmView final : public Single<UpdateConfirmView> {
 public:
  UpdateConfirmView();

  bool IsOpen() const { return dialog_.IsOpen(); }

  // A question asked while another is open is dropped.
  void OpenView(ConfirmType type, std::string content, LauncherDialog::Answer callback,
                std::string left, std::string right, std::string middle, std::string title);

  // Destroying the dialog forgets the instance, and drops the question unanswered.
  static void CloseView(bool is_destroy) { CloseDialog<UpdateConfirmView>(is_destroy); }

  // Destroys the dialog, and then answers.
  static void OnClickBtn(bool value) { AnswerDialog<UpdateConfirmView>(value); }

  // The launcher's usual form: one button, and closing the dialog quits.
  static void ConfirmOrQuit(std::string content, std::string button, base::Action on_confirm);

  LauncherDialog& dialog() { return dialog_; }

 private:
  static void Decorate(const LauncherDialog& dialog);

  LauncherDialog dialog_;
};

}  // namespace tz
