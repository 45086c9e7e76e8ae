#pragma once

#include "engine/ui/text/text.h"
#include "ui/core/handlers.h"
#include "ui/core/widget_graphic.h"

namespace tz {

enum class FontType { mnhz = 1, fzcr = 2 };
ENUM_NAMES(FontType, mnhz, fzcr);

// The text of every screen.
class CLabel : public WidgetGraphic<engine::Text> {
  ENGINE_OBJECT(CLabel, engine::Text)

 public:
  // Sees every label as it wakes, with the values it was made with. The host translates there.
  static void SetAwakeCallback(base::Callback<void(CLabel&)> callback);

  // Brings a size that layout decides up to date.
  void ValidSize();

  // Told the rectangle's size whenever the text's mesh has to be built again.
  void AddSizeChange(Vector2Delegate handler);
  void RemoveSizeChange() { on_size_change_ = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  FontType font_type_ = FontType::mnhz;  // for the scripts' own use
  Vector2Delegate on_size_change_;
};

}  // namespace tz
