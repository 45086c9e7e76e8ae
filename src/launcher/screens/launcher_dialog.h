#pragma once

#include <string>

#include "launcher/screens/first_res.h"

namespace tz {

enum class ConfirmType { One = 1, Two = 2 };  // the middle button, or the left and the right one

// What the launcher's two dialogs share: a question, three buttons, a title and a content label.
class LauncherDialog {
 public:
  using Answer = base::Callback<void(bool confirmed)>;

  bool IsOpen() const { return screen_.object() && screen_.object()->active_self(); }

  // The left button refuses; the right and the middle one confirm.
  void OpenView(ConfirmType type, std::string content, Answer callback, std::string left,
                std::string right, std::string middle, std::string title);
  void CloseView(bool is_destroy);

  // Destroys the dialog, and then answers.
  void OnClickBtn(bool value);

 protected:
  // Paths in the template. A button's caption is its child "label".
  struct Layout {
    const char* template_name;
    const char *left, *right, *middle, *title, *content;
    bool translates_message;  // the title and the content; captions always are
  };

  explicit LauncherDialog(const Layout& layout) : layout_(layout) {}
  ~LauncherDialog() = default;

  virtual void Decorate() = 0;        // a screen that has just been loaded
  virtual void ForgetInstance() = 0;  // may delete this

  const FirstResScreen& screen() const { return screen_; }
  ConfirmType type() const { return type_; }

 private:
  void LoadObj();
  void Destroy();

  Layout layout_;
  FirstResScreen screen_;
  ConfirmType type_ = ConfirmType::One;
  Answer callback_;
};

}  // namespace tz
