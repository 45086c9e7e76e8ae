/*
 * Lays out items on a ring, turns them and reports the one in front. Each item keeps an angle,
 * from which its place, scale, alpha and drawing order follow; every rotation ends by sorting
 * items_ from back to front, and other methods rely on its last element being the front item.
 * Drags rotate at once, while clicks and released drags leave a remaining turn that Update works
 * off frame by frame. Handlers and renderers may set new data in the middle of an operation, so
 * builds_ tells the interrupted one to stop.
 */
#include "ui/containers/c_hoop.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/object/type_builder.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using engine::Handle;
using engine::PointerEvent;
using engine::Vector2;

constexpr float kFront = 270;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kTiny = 1e-5f;

// Into [0, 360]; a full turn stays 360.
float GetRealAngle(float angle) {
  // For example 450 becomes 90, -90 becomes 270 and 720 becomes 0.
  if (angle >= 0 && angle <= 360) return angle;
  const float wrapped = std::fmod(angle, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// From 90 at the back to 270 at the front.
int FrontRank(float angle) {
  if (angle < 90) return base::ToInt(180 - angle);
  // Points level on the left and right get the same rank: 240 stays 240, and 300 gives 540 - 300 =
  // 240. Likewise 0 and 360 both give 180, so the seam does not affect the order.
  return base::ToInt(angle < kFront ? angle : 540 - angle);
}

}  // namespace

ENGINE_TYPE(CHoop, "CHoop") {
  type.Field<&Self::is_3d_>("is3D");
  type.Field<&Self::rotation_x_>("rotationX");
  type.Field<&Self::item_template_>("itemRenderTemplate");
  type.Field<&Self::radius_>("radius");
  type.Field<&Self::min_scale_>("minScale");
  type.Field<&Self::min_alpha_>("minAlpha");
  type.Field<&Self::hoop_mode_>("hoopMode");
  type.Field<&Self::content_>("content");
  type.Field<&Self::back_speed_>("backSpeed");
}

void CHoop::Awake() {
  UiComponent::Awake();
  if (!is_3d_) rotation_x_ = 0;
}

void CHoop::OnDestroy() {
  UiComponent::OnDestroy();
  on_center_ = on_select_ = nullptr;
  item_type_ = nullptr;
  data_ = {};
  items_.clear();
  available_.clear();
  owner_.DestroyAll();
}

Vector2 CHoop::item_size() const { return item_template_ ? item_template_->size() : Vector2(); }

Vector2 CHoop::GetPos(float angle) const {
  const float radians = angle * kRadiansPerDegree;
  // The tilt flattens the circle into an ellipse. With a radius of 100 and 30 degrees, the front
  // is at (0, -50), the back at (0, 50) and the right at (100, 0). Without 3D all items lie on one
  // line.
  const float tilt = is_3d_ ? std::sin(static_cast<float>(rotation_x_) * kRadiansPerDegree) : 0;
  return {radius_ * std::cos(radians), radius_ * std::sin(radians) * tilt};
}

float CHoop::GetScale(float angle) const {
  // Returns exactly 1, so that rounding in the formula below cannot make SetItemPos touch the
  // alpha. With a minimum of 0.5 the formula gives 1 at the front, 0.75 at the sides and 0.5 at
  // the back.
  if (std::abs(min_scale_ - 1) < kTiny) return 1;
  return (1 + min_scale_) / 2 - std::sin(angle * kRadiansPerDegree) * (1 - min_scale_) / 2;
}

void CHoop::set_data(DataList data) {
  data_ = std::move(data);
  const int count = data_.count();
  // Begins a new build, which ends the loop of an outer set_data that is still running further up
  // the stack.
  const base::Generation::Walk build = builds_.Begin();
  if (count == 0) return;
  if (!item_template_ || !content_) {
    base::Throw("\"{}\" needs an itemRenderTemplate and a content", name());
  }

  // Old renderers go to the spare list and are used again before new ones are made.
  for (const Item& item : std::exchange(items_, {})) {
    item.renderer->SetActive(false);
    available_.push_back(item.renderer);
  }
  for (int index = 0; index < data_.count() && build.current(); ++index) {
    const std::shared_ptr<BaseRender> renderer = GetItemRender();
    if (!renderer || !renderer->render()) break;
    // This renderer is not in items_ yet, so the nested call could not have put it away; it is
    // kept as a spare here.
    if (!build.current()) {  // new data from inside InitUI
      available_.push_back(renderer);
      renderer->SetActive(false);
      break;
    }
    // The first item starts at the front and the rest follow by rising angle: four items stand at
    // 270, 360, 90 and 180.
    const float angle = 360 / static_cast<float>(count) * static_cast<float>(index) + kFront;
    items_.push_back({renderer, GetRealAngle(angle), index});
    renderer->render()->set_index(index);
    renderer->render()->set_name(item_template_->name() + std::to_string(index));
    SetItemPos(items_.back());
    renderer->SetData(data_.At(index));
  }
  SortItemTopClass();
}

std::shared_ptr<BaseRender> CHoop::GetItemRender() {
  if (std::shared_ptr<BaseRender> free = TakeAvailable(available_)) return free;
  const std::shared_ptr<BaseRender> renderer = BaseRender::Create(item_type_);
  if (!renderer) return nullptr;
  owner_.Adopt(renderer, *item_template_, *content_, {0.5f, 0.5f},
               [self = Handle(this)](const PointerEvent& event) {
                 if (self) self->OnItemClick(event);
               });
  return renderer;
}

// Taking the item by value keeps its renderer alive and its angle readable even if switching it on
// or off runs code that changes items_.
void CHoop::SetItemPos(Item item) const {
  const Handle<engine::RectTransform> rect = item.renderer->self_transform();
  if (!rect) return;
  const float scale = GetScale(item.angle);
  rect->set_local_scale({scale, scale, scale});
  rect->set_anchored_position_3d({GetPos(item.angle), 0});

  // A flat ring shows only its front half, with 5 degrees to spare on either side: an item at 178
  // is shown, one at 120 is hidden.
  const bool shown = is_3d_ || item.angle <= 5 || item.angle >= 175;
  // At full scale the group alpha stays as it was, so an item's own alpha survives a ring that
  // does not shrink its items.
  if (shown && std::abs(scale - 1) > kTiny) GameUIUtil::SetGroupAlpha(rect->game_object(), scale);
  item.renderer->SetActive(shown);
}

void CHoop::SortItemTopClass() {
  std::ranges::stable_sort(items_, {}, [](const Item& item) { return FrontRank(item.angle); });
  // Later siblings are drawn over earlier ones, so the front item has to come last.
  for (size_t place = 0; place < items_.size(); ++place) {
    const Handle<engine::RectTransform> rect = items_[place].renderer->self_transform();
    if (rect) rect->SetSiblingIndex(static_cast<int>(place));
  }
}

void CHoop::Rotate(float degrees) {
  // A radius of 0 makes GetAngleByDistance infinite, and an angle spoiled that way could not be
  // turned back.
  if (!std::isfinite(degrees)) return;
  for (size_t place = 0; place < items_.size(); ++place) {
    items_[place].angle = GetRealAngle(items_[place].angle + degrees);
    SetItemPos(items_[place]);
  }
  SortItemTopClass();
}

void CHoop::ReportCenter() {
  if (!empty()) on_center_(script::Value(items_.back().renderer->data()));
}

void CHoop::GotoIndex(int index) {
  if (empty()) return;
  const auto item = std::ranges::find(items_, index, &Item::index);
  if (item == items_.end()) base::Throw("\"{}\" has no item {}", name(), index);
  remaining_turn_.reset();
  Rotate(kFront - item->angle);
  ReportCenter();
}

void CHoop::StartTurn(float degrees) {
  // A turn in progress is not replaced, so further clicks or calls do not add up; a new drag or
  // GotoIndex cancels it.
  if (!empty() && !remaining_turn_) remaining_turn_ = degrees;
}

void CHoop::Update() {
  if (empty()) remaining_turn_.reset();
  if (!remaining_turn_) return;
  const float remaining = *remaining_turn_;
  if (std::abs(remaining) > back_speed_) {
    const float turn = remaining > 0 ? back_speed_ : -back_speed_;
    remaining_turn_ = remaining - turn;
    Rotate(turn);
  } else {
    // The last step is whatever is left, so the ring lands exactly: a turn of 5 at speed 2 goes 2,
    // 2, 1. The remainder is cleared before the report, so the handler can start the next turn.
    remaining_turn_.reset();
    Rotate(remaining);
    ReportCenter();
  }
}

void CHoop::OnBeginDrag(const PointerEvent& event) {
  begin_drag_position_ = event.position;
  remaining_turn_.reset();
}

void CHoop::OnDrag(const PointerEvent& event) {
  if (!empty() && std::abs(event.delta.x) > kTiny) Rotate(GetAngleByDistance(event.delta.x));
}

void CHoop::OnEndDrag(const PointerEvent& event) {
  if (empty()) return;
  const float travel = event.position.x - begin_drag_position_.x;
  const float reach = item_size().x / 3;
  Item target = items_.back();
  // Lets a short swipe move on by one item. With items 120 wide and a radius of 100, reach is 40;
  // a drag of -30 turns the ring by -27 degrees and puts the front item at x = -45, so its next
  // neighbour is chosen. After a longer drag the item now in front is kept.
  if (std::abs(GetPos(target.angle).x) > reach && std::abs(travel) < reach + 1) {
    target = GetPlusMinusRender(travel < 0);
  }
  if (std::abs(kFront - target.angle) > 1e-4f) {
    remaining_turn_ = kFront - target.angle;
  } else {
    // Already centred, so no turn will follow to make the report.
    on_center_(script::Value(target.renderer->data()));
  }
}

CHoop::Item CHoop::GetPlusMinusRender(bool next) const {
  std::vector<Item> ring = items_;
  std::ranges::stable_sort(ring, {}, &Item::angle);
  const auto front = static_cast<size_t>(
      std::ranges::find(ring, items_.back().renderer, &Item::renderer) - ring.begin());
  // Adding size - 1 steps back without going below zero in unsigned arithmetic. With angles 30,
  // 150 and 270 and the last in front, next wraps to 30 and the other way gives 150.
  return ring[(front + (next ? 1 : ring.size() - 1)) % ring.size()];
}

void CHoop::OnItemClick(const PointerEvent& event) {
  const Handle<CBaseRender> pressed = PressedItem(event);
  const auto found = std::ranges::find_if(
      items_, [&](const Item& item) { return item.renderer->render() == pressed; });
  if (empty() || found == items_.end()) return;
  // Copied, because the handler may set new data and so replace items_. In that case the build is
  // no longer current, and no turn starts from the outdated angle.
  const Item item = *found;
  const base::Generation::Walk build = builds_.Join();
  on_select_(script::Value(item.renderer->data()));
  // Below 90 the shorter way is backwards: an item at 30 turns by -120 instead of 240. Clicking
  // the item exactly in front starts a turn of 0, which the next Update ends with a report.
  if (build.current()) StartTurn(item.angle < 90 ? -(item.angle + 90) : kFront - item.angle);
}

}  // namespace tz
