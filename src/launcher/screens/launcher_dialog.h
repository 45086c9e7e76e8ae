#pragma once

#include <string>

#include "launcher/screens/first_res.h"

namespace tz {

enum class ConfirmType { One = 1, Two = 2 };  // the middle button, or the left and the right one

// What the launcher's two dialogs share: a question, three buttons, a title and a content label.
// A dialog's singleton owns it. Its buttons call the owner's static `press`, which finds the dialog
// through the singleton: answering destroys the owner, so nothing may hold a pointer to it.
class LauncherDialog {
 public:
  using Answer = base::Callback<void(bool confirmed)>;
  using Press = void (*)(bool value);

  // Paths in the template. A button's caption is its child "label".
  struct Layout {
    const FirstResTemplate* screen;
    const char *left, *right, *middle, *title, *content;
    bool translates_message;  // the title and the content; captions always are
    void (*decorate)(const LauncherDialog& dialog);  // a screen that has just been loaded
  };

  LauncherDialog(const Layout& layout, Press press)
      : layout_(layout), press_(press), screen_(*layout.screen) {}

  bool IsOpen() const { return screen_.object() && screen_.object()->active_self(); }

  // The left button refuses; the right and the middle one confirm.
  void OpenView(ConfirmType type, std::string content, Answer callback, std::string left,
                std::string right, std::string middle, std::string title);

  // Hides the screen, and with `is_destroy` destroys it. Hands over the answer still waiting.
  Answer CloseView(bool is_destroy);

  const FirstResScreen& screen() const { return screen_; }
  ConfirmType type() const { return type_; }

 private:
  void LoadObj();

  Layout layout_;
  Press press_;
  FirstResScreen screen_;
  ConfirmType type_ = ConfirmType::One;
  Answer callback_;
};

// Hides the owner's dialog; destroying it forgets the owner too, and drops the question unanswered.
template <class View>
void CloseDialog(bool is_destroy) {
  View::Instance().dialog().CloseView(is_destroy);
  if (is_destroy) View::DestroyInstance();
}

// A button's answer, for the owner's `press`: the dialog goes with its owner, then the answer
// comes.
template <class View>
void AnswerDialog(bool value) {
  const LauncherDialog::Answer answer = View::Instance().dialog().CloseView(true);
  View::DestroyInstance();
  if (answer) answer(value);
}

}  // namespace tz
