/*
 * Asks the launcher's questions in one shared dialog, whose layout and pictures it supplies. The
 * question passes through to the dialog, and a press returns through the static handlers, which
 * destroy the instance before the answer runs. An answer may therefore ask the next question at
 * once, and finds no open dialog that would drop it.
 */
#include "launcher/screens/update_confirm_view.h"

#include "engine/application.h"

namespace tz {

UpdateConfirmView::UpdateConfirmView()
    : dialog_({.screen = &kUpdateConfirmViewTemplate,
               .left = "cancel",
               .right = "confirm",
               .middle = "middle",
               .title = "Hint/CLabel_hint",
               .content = "CLabel_label",
               .translates_message = true,
               .decorate = &Decorate},
              &OnClickBtn) {}

void UpdateConfirmView::OpenView(ConfirmType type, std::string content,
                                 LauncherDialog::Answer callback, std::string left,
                                 std::string right, std::string middle, std::string title) {
  // A dialog that is only hidden does not count as open, so a new question then replaces its
  // waiting answer.
  if (IsOpen()) return;
  dialog_.OpenView(type, std::move(content), std::move(callback), std::move(left), std::move(right),
                   std::move(middle), std::move(title));
}

void UpdateConfirmView::ConfirmOrQuit(std::string content, std::string button,
                                      base::Action on_confirm) {
  const auto answer = [on_confirm](bool confirmed) {
    confirmed ? on_confirm() : engine::Application::Quit();
  };
  // With one button only the middle caption is seen; the left and right ones are set on hidden
  // buttons.
  Instance().OpenView(ConfirmType::One, std::move(content), answer, "取消", "确定",
                      std::move(button), "提示");
}

void UpdateConfirmView::Decorate(const LauncherDialog& dialog) {
  const FirstResScreen& screen = dialog.screen();
  screen.SetTexture("CTexture_back", FirstResScreen::GetTexture("Tex_tanchuangback"));
  screen.SetTexture("CTexture_title", FirstResScreen::GetTexture("Tex_tanchuangtop"));
  screen.SetSprite("Black_New", "heisemengbang");
  screen.SetSprite("cost_background", "tanchuangneikuang");
  screen.SetSprite("confirm", "btn_huangseanniu");
  screen.SetSprite("cancel", "btn_lanseanniu");
  screen.SetSprite("middle", "btn_huangseanniu");
  screen.SetSprite("close", "guangbianniu");
  // The type is read at the press, through the instance, as the buttons' answers are.
  screen.SetClick("close", [] {
    // With one button, closing is a refusal and answers false, which quits under ConfirmOrQuit.
    // With two, the dialog goes and no answer is given.
    Instance().dialog_.type() == ConfirmType::One ? OnClickBtn(false) : CloseView(true);
  });
}

}  // namespace tz
