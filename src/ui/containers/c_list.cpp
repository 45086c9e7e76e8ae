/*
 * Keeps the data, the selection and the scrolling of an item list. Data setters only raise
 * data_changed_; Update, a position change or a jump then leads to DrawList, which brings the
 * renderers up to date. The selection is held twice, in select_list_ for its order and in
 * selected_ for lookup, and apart from the reset on new data both must change together. When a
 * drag ends, AdhereTarget picks an index and AdhereTo makes an animated jump to it.
 */
#include "ui/containers/c_list.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace tz {

using engine::Handle;
using engine::PointerEvent;
using engine::Vector2;
using script::Value;

ENGINE_TYPE(CList, "CList") {
  type.Field<&Self::columns_>("columns");
  type.Field<&Self::pad_>("pad");
  type.Field<&Self::left_top_>("leftTop");
  type.Field<&Self::item_scale_>("itemScale");
  type.Field<&Self::data_count_limit_>("dataCountLimit");
  type.Field<&Self::max_select_num_>("maxSelectNum");
  type.Field<&Self::auto_center_>("autoCenter");
  type.Field<&Self::drag_mode_>("dragMode");
  type.Field<&Self::drag_threshold_>("dragThreshold");
  // Bound with its setter, unlike the other fields here, so that a template set after waking also
  // recounts how many items fit.
  type.Field<&Self::render_template_, &Self::set_render_template>("renderTemplate");
  type.Field<&Self::manages_selection_>("managerRenderSelect");
  type.Field<&Self::recycles_>("listloop");
  type.Field<&Self::max_renderers_>("maxBaseRenderNum");
  type.Field<&Self::magnifies_>("isScaleTween");
  type.Field<&Self::magnified_offset_>("scaleIdx");
  type.Field<&Self::magnification_>("scaleSize");
}

void CList::OnInit() {
  CCanvas::OnInit();
  AddPositionChange([this](Vector2) { OnPositionChange(); });
  Recount();
}

void CList::Update() {
  CCanvas::Update();
  // Several changes within a frame cost one draw. While there is no template, DrawList turns back
  // before it lowers the flag, so the draw is tried again in the next frame.
  if (data_changed_ && alive()) DrawList();
}

void CList::OnDestroy() {
  CCanvas::OnDestroy();
  // IsCurrent tests the template, so dropping it also ends a draw that is still running.
  render_template_ = nullptr;
  item_render_ = nullptr;
  handlers_ = {};
  data_ = {};
  renderers_.clear();
  available_.clear();
  owner_.DestroyAll();
}

// Data

void CList::set_data(DataList data) {
  data_ = std::move(data);
  select_list_.clear();
  selected_.clear();
  ApplyCountLimit();
}

void CList::AppendData(const Value& item, bool go_to, bool anim) {
  data_.Append({item});
  ApplyCountLimit();
  if (go_to) GotoIndex(data_count() - 1, anim, nullptr);
}

void CList::AppendDataList(const std::vector<Value>& items, bool go_to, bool anim) {
  data_.Append(items);
  const int first_new = data_count() - static_cast<int>(items.size());
  ApplyCountLimit();
  if (go_to) GotoIndex(first_new, anim, nullptr);
}

void CList::ApplyCountLimit() {
  data_changed_ = true;
  if (data_count_limit_ > 0) data_.KeepLast(data_count_limit_);
}

void CList::DataChanged(bool update_now) {
  data_.Reload();
  data_changed_ = true;
  if (update_now) DrawList();
}

// Selection

void CList::set_select_index(int index) {
  if (index != select_index()) set_select_list({index});
}

void CList::set_select_list(std::vector<int> indices) {
  // Walks a copy, because a deselect handler may change select_list_ during the loop.
  for (const int index : std::vector(select_list_)) SetRenderSelect(index, false);
  // The first indices win: with a limit of 2, {4, 7, 9} becomes {4, 7}.
  if (max_select_num_ > 0 && std::ssize(indices) > max_select_num_) {
    indices.resize(static_cast<size_t>(max_select_num_));
  }
  // Stored before the handlers run, so each of them sees the whole new list, while IsSelected
  // turns true one index at a time.
  select_list_ = indices;
  for (const int index : indices) SetRenderSelect(index, true);
}

bool CList::IsSelected(int index) const { return selected_.contains(index); }

// With a limit of 1 the new index replaces the old one; with a higher limit a full list refuses
// it.
void CList::AppendSelect(int index) {
  if (max_select_num_ == 1) {
    set_select_index(index);
  } else if (max_select_num_ != 0 && std::ssize(select_list_) >= max_select_num_) {
    engine::Console::Warning("可选择数量已达到上限");
  } else if (!IsSelected(index)) {
    select_list_.push_back(index);
    SetRenderSelect(index, true);
  }
}

void CList::DeSelect(int index) {
  if (!IsSelected(index)) return;
  std::erase(select_list_, index);
  SetRenderSelect(index, false);
}

void CList::SetRenderSelect(int index, bool select) {
  if (select) {
    selected_.insert(index);
  } else {
    selected_.erase(index);
  }
  const Renderer renderer = RendererOf(index);
  if (!renderer) return;
  const Handle<CBaseRender> root = renderer->render();
  root->set_select(select);
  // The root is tested again because its own reaction to set_select may have destroyed it.
  if (root) (select ? handlers_.select : handlers_.deselect)(root->game_object(), index);
}

void CList::OnRenderClick(const PointerEvent& event) {
  const Handle<CBaseRender> item = PressedItem(event);
  if (!item) return;
  const int index = item->index();
  if (!IsSelected(index)) {
    AppendSelect(index);
  } else if (max_select_num_ == 1) {
    // The index is already in both containers, so the only effect is that the renderer and the
    // select handler are told once more.
    SetRenderSelect(index, true);
  } else {
    DeSelect(index);
  }
}

// Scrolling

int CList::ClampIndex(int index) const {
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp is undefined when
  // its bounds cross.
  return std::clamp(index, 0, std::max(data_count() - 1, 0));
}

void CList::GotoIndex(int index, bool anim, VoidDelegate done) {
  // New data must be drawn first, so that the content has its new size before it is scrolled. The
  // handlers called by that draw may destroy the list.
  if (data_changed_) DrawList();
  if (!alive()) return;
  ScrollTo(-GetRenderPos(index), anim, [this, anim, done] {
    // Without animation the target is drawn at once, so done finds its renderers in place.
    if (!anim) DrawList();
    done();
  });
}

void CList::MoveStep(int step, bool anim, VoidDelegate done) {
  // Counts from the first drawn index, in items and not rows. The sum is a double because two ints
  // could overflow.
  const int index = base::ToInt(static_cast<double>(start_index_) + step);
  GotoIndex(ClampIndex(index), anim, std::move(done));
}

void CList::OnBeginDrag(const PointerEvent& event) {
  if (drag_mode_ == ListDragMode::Adhere) {
    begin_drag_position_ = event.position;
    return;
  }
  CCanvas::OnBeginDrag(event);
  begin_drag_position_ = ClampPosition(content_position());
}

void CList::OnDrag(const PointerEvent& event) {
  if (drag_mode_ != ListDragMode::Adhere) CCanvas::OnDrag(event);
}

void CList::OnEndDrag(const PointerEvent& event) {
  CCanvas::OnEndDrag(event);
  if (const std::optional<int> target = AdhereTarget(event)) AdhereTo(ClampIndex(*target));
  if (!alive()) return;
  const Vector2 position = normalized_position();
  // The axes run opposite ways: past the last item x exceeds 1, but y falls below 0.
  if ((horizontal() && position.x > 1) || (vertical() && position.y < 0)) {
    handlers_.data_request(data_count());
  }
}

std::optional<int> CList::AdhereTarget(const PointerEvent& event) {
  if (drag_mode_ == ListDragMode::Follow || columns_ > 1 || data_count() == 0) return std::nullopt;
  // Later items come into view as the content moves up in a column, or left in a row.
  const auto forward = [this](Vector2 motion) { return columns_ == 1 ? motion.y : -motion.x; };

  if (drag_mode_ == ListDragMode::Adhere) {
    const float travel = forward(event.position - begin_drag_position_);
    if (std::abs(travel) <= drag_threshold_) return std::nullopt;
    return start_index_ + (travel > 0 ? 1 : -1);
  }
  const float scrolled = forward(ClampPosition(content_position()));
  const float items = scrolled / (step() + left_top_)[columns_ == 1 ? 1 : 0];
  const bool went_forward = scrolled >= forward(begin_drag_position_);
  // The threshold is measured from the side the drag came from. With a step of 100, no left or top
  // margin and a threshold of 0.25, going forward to 230 gives 2.3 and snaps to 3; going back to
  // 280 still snaps to 3, and back to 270 snaps to 2.
  const float threshold = went_forward ? drag_threshold_ : 1 - drag_threshold_;
  const float whole = std::floor(items);
  return base::ToInt(items - whole >= threshold ? whole + 1 : whole);
}

void CList::AdhereTo(int index) {
  // Holds a handle because the animation may finish after the list is gone.
  GotoIndex(index, true, [self = Handle(this), index] {
    if (!self) return;
    const int shown = base::WrapAdd(index, self->magnifies_ ? self->magnified_offset_ : 0);
    if (const Renderer renderer = self->RendererOf(shown)) {
      self->handlers_.adhere(renderer->render()->game_object(), index);
    }
  });
}

}  // namespace tz
