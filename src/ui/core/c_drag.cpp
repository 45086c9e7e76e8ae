/*
 * Moves a rectangle, or a copy of one, with the pointer. The press or the beginning of the drag
 * picks what moves and which of its points stays under the pointer; each move then places it
 * within the bound. Ending, disabling and destroying all go through Finish. Handlers run first at
 * each step and may change the mode or destroy the object, so the state is checked again after
 * them.
 */
#include "ui/core/c_drag.h"

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_geometry.h"
#include "ui/core/drag_manager.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using engine::PointerEvent;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

struct SharedFilter {
  TwoFloatDelegateVec filter;
};

Vector2 Filtered(Vector2 screen) {
  const TwoFloatDelegateVec& filter = base::ProcessState<SharedFilter>::Get().filter;
  return filter ? filter(screen.x, screen.y) : screen;
}

// Without a parent, local and world position are the same.
Vector2 InParentSpace(const RectTransform& rect, Vector3 world) {
  return rect.parent() ? rect.parent()->InverseTransformPoint(world) : world;
}

}  // namespace

ENGINE_TYPE(CDrag, "CDrag") {
  type.Field<&CDrag::mode_>("mode");
  type.Field<&CDrag::drag_able_>("dragAble");
  type.Field<&CDrag::drag_on_center_>("dragOnCenter");
  type.Field<&CDrag::bound_>("boundTransform");
  type.Field<&CDrag::target_>("target");
}

void CDrag::AddFilter(TwoFloatDelegateVec filter) {
  base::ProcessState<SharedFilter>::Get().filter = std::move(filter);
}

void CDrag::RemoveDrag() {
  handlers_.drag = nullptr;
  handlers_.simple = nullptr;
}

void CDrag::OnInitializePotentialDrag(const PointerEvent& event) {
  if (!drag_able_) return;
  handlers_.init(event);
  if (alive() && mode_ == DragMode::Entity) GrabEntity(event);
}

void CDrag::OnBeginDrag(const PointerEvent& event) {
  if (!drag_able_) return;
  handlers_.begin(event);
  // If the handler has disabled the object, Finish has already run, and a drag started now would
  // escape it.
  if (!active_and_enabled() || mode_ == DragMode::None) return;

  if (mode_ == DragMode::Clone) {
    GrabClone(event);
  } else if (!moved_) {
    GrabEntity(event);  // the mode has changed since the press
  }
  if (!alive() || !moved_) return;
  dragging_ = true;
  DragManager::StartDrag(game_object(), data_);
  GameUIUtil::EnableEvent(moved_->game_object(), false, false);  // to find drop targets beneath it
}

void CDrag::OnDrag(const PointerEvent& event) {
  if (!drag_able_) return;
  handlers_.drag(event);
  if (handlers_.simple) {
    const Vector2 position = Filtered(event.position);
    handlers_.simple(position.x, position.y);
  }
  if (mode_ == DragMode::None || !moved_) return;
  // With the pointer at (120, 80) in the parent and an offset of (20, 10), the rectangle goes to
  // (100, 70).
  if (const std::optional<Vector2> pointer = PointerInParent(event)) {
    moved_->set_local_position({KeptInBound(*pointer - grab_offset_), 0});
  }
}

void CDrag::OnEndDrag(const PointerEvent& event) {
  // Switching dragAble off in mid-drag silences the handler, but the drag still has to be
  // finished.
  if (drag_able_) engine::Guarded([&] { handlers_.end(event); });
  Finish();
}

void CDrag::OnDestroy() {
  Finish();
  handlers_ = {};
  data_ = {};
}

void CDrag::GrabEntity(const PointerEvent& event) {
  Grab(target_ ? *target_ : rect_transform(), event);
}

void CDrag::GrabClone(const PointerEvent& event) {
  engine::Destroy(std::exchange(clone_, nullptr));
  // Cleared so that OnBeginDrag starts no drag when there is no target.
  moved_ = nullptr;
  if (!target_) {
    engine::Console::Error("there is no target to clone!");
    return;
  }
  const Vector2 size = target_->rect().size();
  const Vector3 world_position = target_->position();
  RectTransform& copy = engine::Instantiate(*target_, DragManager::drag_layer());
  clone_ = copy.game_object();
  clone_->SetActive(true);

  copy.set_position(world_position);
  copy.set_local_position({Vector2(copy.local_position()) + event.delta, 0});
  // Stretching anchors would size the copy by the drag layer, so it gets the size measured on the
  // original.
  copy.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x);
  copy.SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
  Grab(copy, event);
}

void CDrag::Grab(RectTransform& rect, const PointerEvent& event) {
  moved_ = rect;
  if (!drag_on_center_) {
    grab_offset_ =
        engine::ScreenPointToLocal(rect, event.position, event.press_camera).value_or(Vector2());
    return;
  }
  grab_offset_ = rect.rect().center();
  if (const std::optional<Vector2> pointer = PointerInParent(event)) {
    rect.set_local_position({*pointer - grab_offset_, 0});
  }
}

std::optional<Vector2> CDrag::PointerInParent(const PointerEvent& event) const {
  const auto world = engine::ScreenPointToWorld(*moved_, event.position, event.press_camera);
  return world ? std::optional(InParentSpace(*moved_, *world)) : std::nullopt;
}

Vector2 CDrag::KeptInBound(Vector2 position) const {
  if (!bound_) return position;
  const std::array<Vector3, 4> corners = bound_->GetWorldCorners();
  // If the bound runs from x 0 to 500 and the rectangle from -50 to 50 about its pivot, positions
  // from 50 to 450 are allowed, and 480 becomes 450.
  const Vector2 lowest = InParentSpace(*moved_, corners[0]) - moved_->rect().min();
  const Vector2 highest = InParentSpace(*moved_, corners[2]) - moved_->rect().max();
  return {engine::Clamp(position.x, lowest.x, highest.x),
          engine::Clamp(position.y, lowest.y, highest.y)};
}

// Undoes what the drag's beginning did, whatever the settings have become since.
void CDrag::Finish() {
  const engine::Handle<RectTransform> moved = std::exchange(moved_, nullptr);
  const engine::Handle<engine::GameObject> clone = std::exchange(clone_, nullptr);
  engine::Destroy(clone);
  // A press that never became a drag ends here, as the manager was not told of it.
  if (!std::exchange(dragging_, false)) return;
  DragManager::StopDarg(game_object());
  // Only an entity needs to catch the pointer again; a clone is being destroyed.
  if (moved && !clone) GameUIUtil::EnableEvent(moved->game_object(), true, true);
}

}  // namespace tz
