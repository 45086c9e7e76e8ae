#pragma once

#include <array>
#include <optional>

#include "engine/ui/controls/scrollbar.h"

namespace engine {

// What happens at the ends of the content: nothing, it springs back, or it stops.
enum class MovementType { Unrestricted, Elastic, Clamped };
ENUM_NAMES(MovementType, Unrestricted, Elastic, Clamped);

// Moves a content rectangle behind a viewport by dragging, the wheel and scroll bars. Clipping is
// up to a mask.
class ScrollView : public UiComponent, public DragHandler, public ScrollHandler {
  ENGINE_OBJECT(ScrollView, UiComponent)

 public:
  const Handle<RectTransform>& content() const { return content_; }
  void set_content(Handle<RectTransform> content) { content_ = std::move(content); }
  const Handle<RectTransform>& viewport() const { return viewport_; }
  void set_viewport(Handle<RectTransform> viewport) { viewport_ = std::move(viewport); }
  RectTransform& view_rect() const;  // the viewport, or its own rectangle without one

  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool horizontal) { horizontal_ = horizontal; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool vertical) { vertical_ = vertical; }
  MovementType movement_type() const { return movement_type_; }
  void set_movement_type(MovementType type) { movement_type_ = type; }
  void set_inertia(bool inertia) { inertia_ = inertia; }

  const Handle<Scrollbar>& horizontal_scrollbar() const { return horizontal_scrollbar_; }
  void set_horizontal_scrollbar(Handle<Scrollbar> bar) { horizontal_scrollbar_ = std::move(bar); }
  const Handle<Scrollbar>& vertical_scrollbar() const { return vertical_scrollbar_; }
  void set_vertical_scrollbar(Handle<Scrollbar> bar) { vertical_scrollbar_ = std::move(bar); }

  Vector2 velocity() const { return velocity_; }  // of the content, in units a second
  void set_velocity(Vector2 velocity) { velocity_ = velocity; }
  virtual void StopMovement() { velocity_ = {}; }

  // (0, 0) shows the content's bottom left and (1, 1) its top right; beyond that while it is
  // pulled past an end. Where the content fits the view: 1 when it is pulled left or down, else 0.
  Vector2 normalized_position() const;
  void set_normalized_position(Vector2 position);
  float horizontal_normalized_position() const { return normalized_position().x; }
  void set_horizontal_normalized_position(float position) { SetNormalized(0, position); }
  float vertical_normalized_position() const { return normalized_position().y; }
  void set_vertical_normalized_position(float position) { SetNormalized(1, position); }

  // With the normalised position, in the late step of the first frame and of every frame in which
  // the content or the view has moved or changed its size, by whatever means.
  base::Event<Vector2>& on_value_changed() { return on_value_changed_; }

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  // Leaves an axis alone along which scrolling is switched off.
  virtual void SetContentAnchoredPosition(Vector2 position);

  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Both in the view's space. Content smaller than the view is padded to its size about its pivot.
  struct Frame {
    bool operator==(const Frame&) const = default;

    Rect view, content;
  };

  struct Drag {
    Vector2 pointer_start, content_start;
  };

  Frame Measure() const;

  // The shift that would bring the content back between its ends after a move by `delta`.
  Vector2 Overshoot(Vector2 delta = {}) const;
  void SetNormalized(int axis, float position);
  void Coast(float seconds);
  void FollowScrollbars();
  void UpdateScrollbars();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_type_ = MovementType::Elastic;
  float elasticity_ = 0.1f;  // about the seconds it takes to spring back
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;  // the share of the speed left after a second
  float scroll_sensitivity_ = 40;     // units a notch of the wheel
  Handle<Scrollbar> horizontal_scrollbar_;
  Handle<Scrollbar> vertical_scrollbar_;

  Vector2 velocity_;
  std::optional<Drag> drag_;
  Vector2 last_position_;
  std::optional<Frame> last_frame_;
  std::array<std::optional<float>, 2> bar_values_;  // as this view last left them
  base::Event<Vector2> on_value_changed_;
};

}  // namespace engine
