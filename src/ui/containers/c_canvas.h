#pragma once

#include "engine/tween/ease.h"
#include "ui/containers/c_container.h"

namespace engine {
class Tween;
}

namespace tz {

// A container that scrolls by itself, limits drags, reports its ends and fades its scroll bars.
class CCanvas : public CContainer {
  ENGINE_OBJECT(CCanvas, CContainer)

 public:
  bool IsTop() const { return vertical_normalized_position() >= 1; }
  bool IsBottom() const { return vertical_normalized_position() <= 0; }
  bool IsLeft() const { return horizontal_normalized_position() <= 0; }
  bool IsRight() const { return horizontal_normalized_position() >= 1; }

  // Without `anim`, `done` runs inside the call. It never runs for a scroll that is interrupted.
  void ScrollToLeft(bool anim, VoidDelegate done);
  void ScrollToRight(bool anim, VoidDelegate done);
  void ScrollToTop(bool anim, VoidDelegate done);
  void ScrollToBottom(bool anim, VoidDelegate done);
  void ScrollTo(engine::Vector2 content_position, bool anim, VoidDelegate done);
  void Scroll(engine::Vector2 delta, bool anim, VoidDelegate done);
  void StopMovement() override;

  // The children are hidden at once, and go at the end of the frame.
  void Clear();
  void ClearTopChild(bool need_reset_content);

  // Lists and trees keep their own redraw in this slot.
  void AddPositionChange(Vector2Delegate handler) { handlers_.position = std::move(handler); }
  void RemovePositionChange() { handlers_.position = nullptr; }

  // Told true on reaching an end, and false on leaving it.
  void AddPositionBound(BoolDelegate handler) { handlers_.bound = std::move(handler); }
  void RemovePositionBound() { handlers_.bound = nullptr; }

  void AddDragChange(ObjectDelegate handler) { handlers_.drag = std::move(handler); }
  void RemoveDragChange() { handlers_.drag = nullptr; }

  void OnDrag(const engine::PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;
  void OnValueChanged(engine::Vector2 normalized_position) override;

  engine::Vector2 content_position() const { return RequiredContent().anchored_position(); }
  engine::Vector2 ClampPosition(engine::Vector2 position);

 private:
  struct Handlers {
    Vector2Delegate position;
    BoolDelegate bound;
    ObjectDelegate drag;
  };

  void ScrollToEnd(engine::Axis axis, float end, bool anim, VoidDelegate done);
  bool IsBeyondLimit(engine::Vector2 pointer_delta) const;
  void FadeScrollBars();

  bool auto_alpha_scroll_bar_ = true;
  engine::Ease ease_ = engine::Ease::Unset;
  float ease_time_ = 0.25f;

  // The lower and the upper normalised position; (0, 0) is no limit.
  engine::Vector2 horizontal_limit_;
  engine::Vector2 vertical_limit_;

  float bar_alpha_ = 1;
  engine::Vector2 previous_position_{-1, -1};
  Handlers handlers_;
};

}  // namespace tz
