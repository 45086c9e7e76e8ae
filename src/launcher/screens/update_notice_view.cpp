/*
 * Shows a notice with a clock that counts down to a fixed moment. The shared dialog handles the
 * buttons and the message, while the engine's per-frame Update rewrites the clock. The countdown
 * may be set before or after the notice opens, as the two share no state.
 */
#include "launcher/screens/update_notice_view.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(UpdateNoticeView, "Vek.TZ.UpdateNoticeView") {}

UpdateNoticeView::UpdateNoticeView()
    : dialog_({.screen = &kUpdateNoticeViewTemplate,
               .left = "Entrance",
               .right = "Refresh",
               .middle = "Confirm",
               .title = "CLabel_Tittle",
               .content = "Panel/Container/Viewport/Content",
               .translates_message = false,
               .decorate = &Decorate},
              &OnClickBtn) {}

// Keeping the end and not the rest means that no frame has to subtract its own time.
void UpdateNoticeView::SetCountDown(float seconds) { count_time_ = engine::Time::time() + seconds; }

void UpdateNoticeView::Decorate(const LauncherDialog& dialog) {
  const FirstResScreen& screen = dialog.screen();
  screen.SetSprite("CSprite_Back", "noguild_back");
  screen.SetSprite("Black", "heisemengbang");
  screen.SetSprite("Panel/CSprite_Back", "tanchuangneikuang");
  screen.SetSprite("Refresh/img", "btn_huangseanniu");
  screen.SetSprite("Entrance/img", "btn_lanseanniu");
  screen.SetSprite("Confirm/img", "btn_huangseanniu");
}

void UpdateNoticeView::Update() {
  const FirstResScreen& screen = dialog_.screen();
  // The component can run before its first question, when there is no label to write to.
  if (!screen.object()) return;
  // The parts are not padded: 3661 seconds left give "1:1:1", and less than one gives "0".
  const int left = base::ToInt(count_time_ - engine::Time::time());
  screen.SetText(
      "COutline_time",
      left < 1 ? "0" : fmt::format("{0}:{1}:{2}", left / 3600 % 24, left / 60 % 60, left % 60));
}

}  // namespace tz
