/*
 * Wakes each label through a shared hook and passes on size changes to one handler for each label.
 */
#include "ui/text/c_label.h"

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace tz {
namespace {

struct LabelHook {
  base::Callback<void(CLabel&)> on_awake;
};

}  // namespace

ENGINE_TYPE(CLabel, "CLabel") {
  DescribeWidgetGraphic(type);
  type.Field<&CLabel::font_type_>("fontType");
}

void CLabel::SetAwakeCallback(base::Callback<void(CLabel&)> callback) {
  base::ProcessState<LabelHook>::Get().on_awake = std::move(callback);
}

void CLabel::Awake() {
  engine::Guarded([this] { base::ProcessState<LabelHook>::Get().on_awake(*this); });
  // The hook may destroy the label, and nothing more may be set up then.
  if (!alive()) return;
  Text::Awake();
  vertices_dirtied().Add([this] {
    // The handler is looked up at each call, so it can be replaced or cleared without subscribing
    // again.
    if (on_size_change_) on_size_change_(size());
  });
}

void CLabel::OnDestroy() {
  Text::OnDestroy();
  RemoveSizeChange();
}

void CLabel::ValidSize() { engine::Layout::RebuildNow(rect_transform()); }

void CLabel::AddSizeChange(Vector2Delegate handler) {
  // Whatever this update sets off still reaches the earlier handler, not the new one.
  UpdateGeometry();
  on_size_change_ = std::move(handler);
}

}  // namespace tz
