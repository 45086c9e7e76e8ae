/*
 * Turns the list into a ring by letting the content scroll freely and placing each item at its
 * copy nearest to the centre. LocateWindow derives the centre and the first drawn index from the
 * scroll distance, and DrawList reports the centre, releases what left the window and draws the
 * rest. LocateWindow has to run before GetRenderGap and GetRenderPos, which rely on the
 * center_index_ and scroll_num_ it sets. With fewer items than fit, OnContentChange switches to
 * clamped movement instead.
 */
#include "ui/containers/c_loop_list.h"

#include <algorithm>
#include <climits>

#include "base/numbers.h"
#include "engine/object/type_builder.h"

namespace tz {

using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kMiddle{0.5f, 0.5f};

ENGINE_TYPE(CLoopList, "CLoopList") {
  type.Field<&Self::mode_>("mode");
  type.Field<&Self::lerp_scale_>("lerpScale");
}

void CLoopList::OnInit() {
  CList::OnInit();
  // Makes the inherited code agree with the mode: 0 is one row, 1 is one column.
  columns_ = axis();
  const Vector2 visible = mask_size();
  if (RectTransform* const window = Window()) {
    window->SetAnchors(kMiddle, kMiddle);
    window->set_pivot(kMiddle);
    window->set_anchored_position({});
    Resize(*window, visible);
  }
  StretchContent();
  RequiredContent().set_anchored_position({});
  Resize(RequiredContent(), visible);
}

void CLoopList::OnDestroy() {
  CList::OnDestroy();
  RemoveChange();
}

void CLoopList::OnDimensionsChange() {
  CList::OnDimensionsChange();
  // The recount reacts only to a new number of items, but the content must be fitted to any new
  // size.
  ContentChanged(true);
}

int CLoopList::CalculateMaxShowNum() const {
  const float each_side = (mask_size() - item_size())[axis()] * 0.5f / pitch();
  // The result is odd, one centre item and equally many on each side. A mask of 500, items of 100
  // and a pitch of 110 give 1.8, rounded up to 2 a side, so 5.
  return base::ToInt(2.0 * std::ceil(each_side) + 1);
}

int CLoopList::draw_count() const {
  // Two more than fit, one for each end, but no item twice: 5 fitting gives 7, or 4 when there are
  // only 4 items.
  return static_cast<int>(std::clamp<int64_t>(int64_t{max_show_num_} + 2, 0, data_count()));
}

Vector2 CLoopList::gap_pos() const {
  return axis() == 0 ? Vector2(pitch(), 0) : Vector2(0, pitch());
}

float CLoopList::Scrolled() const {
  return axis() == 0 ? -content_position().x : content_position().y;
}

Vector2 CLoopList::ToScrolled(float distance) const {
  return axis() == 0 ? Vector2(-distance, 0) : Vector2(0, distance);
}

float CLoopList::RingExtent() const {
  // With 7 items drawn, 3 lie on each side, so a pitch of 110 and items of 100 make 760.
  return item_size()[axis()] + static_cast<float>(draw_count() / 2) * pitch() * 2;
}

void CLoopList::StretchContent() {
  RequiredContent().set_pivot(kMiddle);
  RequiredContent().SetAnchors({0, 0}, {1, 1});
}

// The viewport decides how far the content may move, while the mask decides what shows. A viewport
// that is the mask (as most templates have it) or the list itself stays as it is: sized to the
// one-item window, it would clip the ring to its centre item, or shrink the list.
RectTransform* CLoopList::Window() const {
  return viewport() == &MaskRect() || viewport() == &rect_transform() ? nullptr : viewport().get();
}

void CLoopList::OnContentChange() {
  content_changed_ = false;
  StretchContent();
  const Vector2 visible = mask_size();
  RectTransform* const window = Window();
  const int count = data_count();

  // Enough items to fill the view, or none at all, leave the movement free.
  if (count == 0 || count >= max_show_num_) {
    set_movement_type(engine::MovementType::Unrestricted);
    if (window) {
      window->set_anchored_position({});
      Resize(*window, step());
    }
    Resize(RequiredContent(), visible);
    return;
  }
  set_movement_type(engine::MovementType::Clamped);
  if (window) {
    Vector2 half = visible * 0.5f;
    half[axis()] = item_size()[axis()] / 2;
    const Vector2 others = gap_pos() * static_cast<float>(count - 1);
    // The window grows by one pitch for each item after the first, to the left or upwards. Three
    // items of 100 with a pitch of 110 span from -270 to 50 around the middle.
    window->SetOffsets(-half - Vector2(others.x, 0), half + Vector2(0, others.y));
  }
  RequiredContent().SetSizeWithCurrentAnchors(static_cast<engine::Axis>(axis()), RingExtent());
}

Vector2 CLoopList::GetBounds() {
  if (!content_changed_) return bounds_;
  bounds_ = mask_size();
  bounds_[axis()] = RingExtent();
  const int grown = scroll_num_ - std::exchange(expand_num_, scroll_num_);
  bounds_ += gap_pos() * (2 * static_cast<float>(grown));
  return bounds_;
}

int CLoopList::LocateWindow() {
  const int count = data_count();
  // Adding half a pitch picks the nearest step: with a pitch of 110, a distance of 200 is 2 steps.
  scroll_num_ = std::max(base::ToInt((std::abs(Scrolled()) + pitch() / 2) / pitch()), 0);
  center_index_ = count > 0 ? scroll_num_ % count : scroll_num_;
  // Backwards the ring is counted from its end, so 2 steps back among 10 items is index 8. A
  // centre of 0 stays, as the count itself would be out of range.
  if (Scrolled() < 0 && center_index_ > 0) center_index_ = count - center_index_;
  const int start = center_index_ - std::max((draw_count() - 1) / 2, 0);
  // With centre 2 and 7 of 10 items drawn, the window starts 3 earlier, at -1, which wraps to 9.
  return ClampIndex(start < 0 ? start + count : start);
}

int CLoopList::GetRenderGap(int index) const {
  if (index == center_index_) return 0;
  const int count = data_count();
  if (count < 2 || index < 0 || index >= count) return INT_MAX;
  // The remainder of a negative number is negative in C++, hence the second modulo. From centre 8
  // among 10 items, index 1 is 3 forward, while index 5 is 7 forward and therefore -3.
  const auto forward = static_cast<int>(((int64_t{index} - center_index_) % count + count) % count);
  return forward <= count / 2 ? forward : forward - count;
}

// On the endless strip, the item's copy that is nearest to the centre.
Vector2 CLoopList::GetRenderPos(int index) const {
  const auto center = static_cast<float>(Scrolled() > 0 ? scroll_num_ : -scroll_num_);
  // Positions keep counting past the end of the data: 12 steps along a ring of 10, item 4 is 2
  // past the centre and sits at step 14.
  return ToScrolled(-pitch() * (center + static_cast<float>(GetRenderGap(index))));
}

engine::Vector3 CLoopList::GetRenderScale(const BaseRender& renderer) const {
  if (lerp_scale_ >= 1 || !renderer.render()) return {1, 1, 1};
  const RectTransform& mask = MaskRect();
  const Vector2 place(mask.InverseTransformPoint(renderer.self_transform()->position()));
  // Measured from the middle of the mask, so it changes as the content moves. With lerp_scale_ at
  // 0.9, an item a quarter pitch away gets 0.95.
  const float away = engine::Fraction(std::abs(place[axis()]) / (pitch() / 2));
  const float scale = 1 + (lerp_scale_ - 1) * away;
  return {scale, scale, scale};
}

void CLoopList::set_center_index(int index) {
  if (index == center_index_ || index < 0 || index >= data_count()) return;
  // Leftover speed would carry the content away from the item chosen here.
  StopMovement();
  Vector2 position = content_position();
  position[axis()] = ToScrolled(static_cast<float>(index) * pitch())[axis()];
  RequiredContent().set_anchored_position(position);
  // Forces DrawList to release the renderers and lay the ring out anew.
  data_changed_ = true;
  DrawList();
}

void CLoopList::OnPositionChange() {
  DrawList();
  if (lerp_scale_ >= 1) return;
  // DrawList does nothing while the window's start stays the same, but the scales change with each
  // movement.
  for (const auto& [index, renderer] : renderers_) {
    if (renderer->render()) renderer->self_transform()->set_local_scale(GetRenderScale(*renderer));
  }
}

void CLoopList::DrawList() {
  if (!render_template_ || !awake() || reporting_) return;
  // LocateWindow must stay the first operand: it also updates center_index_, which the handler
  // below is told even when only the data has changed.
  if (LocateWindow() == start_index_ && !data_changed_) return;
  const base::Generation::Walk draw = BeginDraw();
  {
    // Whatever the handler changes is drawn below.
    const RaisedFlag reporting(reporting_);
    // A set_center_index call from this handler moves the content, but its DrawList returns at
    // once because reporting_ is set.
    on_change_(center_index_);
  }
  if (!IsCurrent(draw)) return;

  // Located again because the handler may have moved the content or changed the data.
  const int start = start_index_ = LocateWindow();
  if (std::exchange(data_changed_, false)) {
    expand_num_ = 0;
    ContentChanged(true);
    // A count of 0 releases every renderer, so all items get fresh data.
    ReleaseOutside(start, 0);
  } else if (data_count() < max_show_num_) {
    // A short list does not wrap, so its items keep their places while it scrolls.
    return;
  } else {
    ReleaseOutside(start, draw_count());
  }
  // draw_count is never above the data count, so emptied data ends the loop before the modulo
  // could divide by zero.
  for (int drawn = 0; drawn < draw_count() && IsCurrent(draw); ++drawn) {
    DrawItem((start + drawn) % data_count());
  }
}

void CLoopList::ReleaseOutside(int start, int count) {
  for (const auto& [index, renderer] : std::map(renderers_)) {
    // Counts round the ring: with start 9 among 10 items, index 1 is 2 into the window.
    const int into_window = index >= start ? index - start : index - start + data_count();
    if (count > 0 && into_window < count) continue;
    // The renderer is put aside only by the call that really erased it, so it cannot be handed out
    // twice.
    if (renderers_.erase(index) > 0) available_.push_back(renderer);
    renderer->SetActive(false);
  }
}

void CLoopList::DrawItem(int index) {
  if (const Renderer shown = RendererOf(index)) {
    // In a ring that is drawn whole, an item leaves at one end and comes back at the other.
    shown->self_transform()->set_anchored_position(GetRenderPos(index));
    return;
  }
  const Renderer renderer = GetOneRender();
  if (!renderer || !render_template_) return;
  // Registered before SetData, so a redraw started by its hook finds this renderer and does not
  // make a second one.
  renderers_[index] = renderer;
  // The data comes before the placing, so that the list's name, place and scale win over whatever
  // the hook has set on the item.
  renderer->SetData(data().At(index));
  // Its hook may have redrawn the list, or destroyed any part of it.
  if (RendererOf(index) != renderer || !renderer->render() || !render_template_) return;
  renderer->render()->Place(*render_template_, index, GetRenderPos(index));
  if (renderer->render()) renderer->self_transform()->set_local_scale(GetRenderScale(*renderer));
  renderer->SetSelect(IsSelected(index));
}

void CLoopList::OnEndDrag(const engine::PointerEvent& event) {
  switch (drag_mode_) {
    case ListDragMode::Follow:
      CList::OnEndDrag(event);
      break;
    case ListDragMode::Adhere: {
      const float travel = (event.position - begin_drag_position_)[axis()];
      // Moves by one pitch however long the drag was.
      if (std::abs(travel) > drag_threshold_) Scroll(travel > 0 ? -gap_pos() : gap_pos(), true, {});
      break;
    }
    case ListDragMode::FollowAndAdhere:
      // Skips the list's own handling, so there is no data request here, and the speed is cleared
      // to stop any coasting.
      ScrollView::OnEndDrag(event);
      set_velocity({});
      break;
  }
}

}  // namespace tz
