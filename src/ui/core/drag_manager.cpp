/*
 * Keeps the one drag in progress as per-process state, where a non-empty source is what marks a
 * drag as running.
 */
#include "ui/core/drag_manager.h"

#include "base/process_state.h"
#include "ui/core/ui_root.h"

namespace tz {
namespace {

struct DragState {
  engine::Handle<engine::RectTransform> layer;
  engine::Handle<engine::GameObject> source;
  script::Value data;
};

DragState& State() { return base::ProcessState<DragState>::Get(); }

}  // namespace

engine::Handle<engine::RectTransform> DragManager::drag_layer() {
  // Looked up on each call, so the fallback follows the UIRoot of the moment and is empty while
  // there is none.
  return State().layer ? State().layer : UIRoot::root_transform();
}

void DragManager::set_drag_layer(engine::Handle<engine::RectTransform> layer) {
  State().layer = std::move(layer);
}

void DragManager::StartDrag(engine::GameObject& source, script::Value data) {
  if (IsDraging()) return;
  State().source = source;
  State().data = std::move(data);
}

void DragManager::StopDarg(const engine::GameObject& source) {
  // Also returns when no drag runs, since an empty source matches no object.
  if (State().source != &source) return;
  State().source = nullptr;
  State().data = {};
}

bool DragManager::IsDraging() { return static_cast<bool>(State().source); }

script::Value DragManager::drag_data() { return State().data; }

}  // namespace tz
