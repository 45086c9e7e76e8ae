/*
 * Decides which rectangles need laying out and runs their controllers. MarkDirty climbs from a
 * changed transform to the top of its chain of child-arranging parents and queues that rectangle.
 * RebuildDirty drains the queue into RebuildNow, which arranges each tree along one axis and then
 * the other. Measure merges the wishes of an object's sources for controllers to use. The queue
 * and the rectangle being arranged are shared through process state.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <limits>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

struct Queue {
  std::vector<Handle<RectTransform>> dirty;
  // The root being laid out. Arranging resizes rectangles, which marks them dirty again; marks
  // that lead back to this root are dropped, or it would queue itself.
  const Transform* arranging = nullptr;
};
using State = base::ProcessState<Queue>;

enum class Kind { kAny, kOfChildren };

bool HasController(const Transform& transform, Kind kind) {
  return std::ranges::any_of(transform.game_object().components(), [&](const Component* component) {
    return component->active_and_enabled() &&
           component->type().IsA(LayoutController::StaticType()) &&
           (kind == Kind::kAny ||
            static_cast<const LayoutController*>(component)->arranges_children());
  });
}

void ArrangeTree(const Transform& transform, Axis axis) {
  const auto controllers = transform.game_object().GetComponents<LayoutController>();
  // Controllers that size their own rectangle go first, so those that arrange children work with
  // the new size.
  for (const bool children : {false, true}) {
    for (const Handle<LayoutController>& controller : controllers) {
      // Checked on each turn, since an earlier Arrange may have disabled or destroyed this
      // controller.
      if (!controller || !controller->active_and_enabled()) continue;
      if (controller->arranges_children() == children) controller->Arrange(axis);
    }
  }
  for (const Transform* const child : std::vector(transform.children())) {
    if (HasController(*child, Kind::kAny)) ArrangeTree(*child, axis);
  }
}

// One of a LayoutSize's three values, as the sources vote on it.
struct Vote {
  void Cast(float wish, int weight) {
    // Written this way round, the test turns away NaN as well as negatives. Wishes of 10 and 30 at
    // priority 0, then 20 at priority 1, leave 20.
    if (!(wish >= 0) || weight < priority) return;
    value = weight > priority ? wish : std::max(value, wish);
    priority = weight;
  }

  float value = 0;
  int priority = std::numeric_limits<int>::min();
};

}  // namespace

ENGINE_TYPE(LayoutController, "Engine.LayoutController") {}

void LayoutController::SetDirty() { Layout::MarkDirty(transform()); }

void Layout::MarkDirty(const Transform& transform) {
  const Transform* top = &transform;
  // For a label in a row within a column this ends at the column, as a new label size can move
  // everything in both.
  while (top->parent() && HasController(*top->parent(), Kind::kOfChildren)) {
    top = top->parent().get();
  }
  if (!HasController(*top, Kind::kAny)) return;
  Queue& queue = State::Get();
  RectTransform* const rect = RectTransform::Of(top);
  if (top != queue.arranging && std::ranges::count(queue.dirty, Handle(rect)) == 0) {
    queue.dirty.push_back(rect);
  }
}

void Layout::RebuildNow(RectTransform& rect) {
  Queue& queue = State::Get();
  if (queue.arranging == &rect) return;
  // Kept and put back afterwards, because an Arrange may itself call RebuildNow on another
  // rectangle.
  const Transform* const outer = std::exchange(queue.arranging, &rect);
  Guarded([&] {
    // The whole tree gets its widths before any height is measured, since a height may depend on a
    // width.
    ArrangeTree(rect, Axis::Horizontal);
    ArrangeTree(rect, Axis::Vertical);
  });
  queue.arranging = outer;
}

void Layout::RebuildDirty() {
  // Taking the queue out first keeps the loop off a growing vector; marks made meanwhile wait for
  // the next call.
  for (const Handle<RectTransform>& rect : std::exchange(State::Get().dirty, {})) {
    if (rect) RebuildNow(*rect);
  }
}

LayoutSize Layout::Measure(const Transform& transform, Axis axis) {
  Vote min, preferred, flexible;
  for (Component* const component : transform.game_object().components()) {
    auto* const source = dynamic_cast<LayoutSource*>(component);
    if (!source || !component->active_and_enabled()) continue;
    const LayoutSize size = source->Measure(axis);
    min.Cast(size.min, source->layout_priority());
    preferred.Cast(size.preferred, source->layout_priority());
    flexible.Cast(size.flexible, source->layout_priority());
  }
  // Preferred is never below the minimum: 50 and 30 come out as 50 and 50. A value nobody voted on
  // is 0.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace engine
