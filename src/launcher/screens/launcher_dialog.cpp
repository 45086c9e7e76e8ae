/*
 * Puts a question on a launcher screen and keeps its answer until the dialog is taken down. The
 * template is loaded for the first question and reused after a mere hide. A press leaves through
 * the owner's function, which comes back to CloseView to collect the answer.
 */
#include "launcher/screens/launcher_dialog.h"

#include "core/config/language_utils.h"

namespace tz {

void LauncherDialog::OpenView(ConfirmType type, std::string content, Answer callback,
                              std::string left, std::string right, std::string middle,
                              std::string title) {
  type_ = type;
  // A question that replaces another drops the earlier answer without calling it.
  callback_ = std::move(callback);
  if (!screen_.object()) LoadObj();
  screen_.SetActive(true);

  const LanguageUtils& language = LanguageUtils::Instance();
  const auto show_button = [&](const char* path, const std::string& caption, ConfirmType form) {
    screen_.Part(path).SetActive(type == form);
    screen_.SetText(std::string(path) + "/label", language.GetWord(caption));
  };
  show_button(layout_.left, left, ConfirmType::Two);
  show_button(layout_.right, right, ConfirmType::Two);
  show_button(layout_.middle, middle, ConfirmType::One);
  screen_.SetText(layout_.title, layout_.translates_message ? language.GetWord(title) : title);
  screen_.SetText(layout_.content,
                  layout_.translates_message ? language.GetWord(content) : content);
}

void LauncherDialog::LoadObj() {
  screen_.Load();
  // The handlers copy the function pointer and not `this`, which a press destroys.
  const Press press = press_;
  screen_.SetClick(layout_.left, [press] { press(false); });
  screen_.SetClick(layout_.right, [press] { press(true); });
  screen_.SetClick(layout_.middle, [press] { press(true); });
  layout_.decorate(*this);
}

LauncherDialog::Answer LauncherDialog::CloseView(bool is_destroy) {
  screen_.SetActive(false);
  if (is_destroy) screen_.Destroy();
  // After a mere hide the caller gets an empty answer, and callback_ keeps the real one.
  return is_destroy ? std::move(callback_) : Answer();
}

}  // namespace tz
