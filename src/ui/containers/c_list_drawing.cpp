// Where a list's items go, and how they get their renderers and data.

#include <algorithm>

#include "base/numbers.h"
#include "ui/containers/c_list.h"

namespace tz {

using engine::Handle;
using engine::Vector2;

void CList::set_render_template(Handle<CBaseRender> pattern) {
  render_template_ = std::move(pattern);
  // Before waking there is nothing to recount, as OnInit does it.
  if (awake()) Recount();
}

Vector2 CList::item_size() const {
  return render_template_ ? render_template_->size() * item_scale_ : Vector2();
}

Vector2 CList::item_offset() const {
  return render_template_ ? render_template_->PivotOffset() * item_scale_ : Vector2();
}

void CList::Recount() {
  const int fitting = CalculateMaxShowNum();
  // Only a different number forces a full redraw; a resize that leaves it equal costs nothing
  // more.
  if (std::exchange(max_show_num_, fitting) != fitting) data_changed_ = true;
}

int CList::CalculateMaxShowNum() const {
  const Vector2 fitting = (mask_size() - left_top_) / step();
  // A mask 450 high with a step of 100 and no margin fits 5 rows, the cut one included, which
  // makes 15 items in 3 columns.
  return base::ToInt(columns_ < 1 ? std::ceil(fitting.x) : std::ceil(fitting.y) * double(columns_));
}

// The nearest whole row or item, not the first that shows in part.
int CList::GetDrawRendererStartIndex() const {
  const Vector2 position = content_position();
  if (columns_ < 1) return ClampIndex(base::ToInt(0.5f - std::min(position.x, 0.0f) / step().x));
  // Overscroll before the first item counts as 0. With a step of 100 and 4 columns, a position of
  // 260 is nearest to row 3, so drawing starts at index 12.
  const double row = std::floor(std::max(position.y, 0.0f) / step().y + 0.5f);
  return ClampIndex(base::ToInt(row * columns_));
}

Vector2 CList::GetRenderPos(int index) const {
  const auto column = static_cast<float>(columns_ < 1 ? index : index % columns_);
  const auto row = static_cast<float>(columns_ < 1 ? 0 : index / columns_);
  // Rows go down, so y is negative: in 3 columns, index 7 lies one step right and two steps down.
  return {left_top_.x + column * step().x, -left_top_.y - row * step().y};
}

Vector2 CList::Lattice() const {
  const int count = data_count();
  if (columns_ < 1) return {static_cast<float>(count), 1};
  // Rounds up, so 7 items in 3 columns fill 3 rows.
  const int rows = count > 0 ? (count - 1) / columns_ + 1 : 0;
  return {static_cast<float>(std::min(columns_, count)), static_cast<float>(rows)};
}

Vector2 CList::GetBounds() {
  // Measures only while data_changed_ is raised and otherwise repeats the last result.
  if (!data_changed_) return bounds_;
  // Padding lies between items only, so the last one is taken off: 5 items with a step of 110 and
  // a pad of 10 need 540.
  Vector2 items = data_count() > 0 ? Lattice() * step() - pad_ : Vector2();
  if (columns_ == 1) items.x = 0;
  if (columns_ < 1) items.y = 0;
  const Vector2 needed = left_top_ + items;
  const Vector2 view = view_rect().rect().size();
  bounds_ = {std::max(view.x, needed.x), std::max(view.y, needed.y)};
  return bounds_;
}

Vector2 CList::CalculateCenterOffest() {
  const Vector2 bounds = GetBounds();
  // The small surplus lets content that exactly fills the view count as fitting despite rounding.
  const Vector2 view = view_rect().rect().size() + Vector2(0.01f, 0.01f);
  const Vector2 margin = (view - (Lattice() * step() - pad_)) * 0.5f;
  // An axis on which the content overflows is not centred. The y margin is negative because items
  // are laid out downwards.
  return {bounds.x <= view.x ? margin.x : 0, bounds.y <= view.y ? -margin.y : 0};
}

int CList::KeyOf(int index) const {
  // With 50 renderers, indices 3 and 53 share key 3, so one renderer serves both in turn. The max
  // avoids a division by zero.
  return recycles_ ? index % std::max(max_renderers_, 1) : index;
}

CList::Renderer CList::RendererOf(int index) const {
  const auto found = renderers_.find(KeyOf(index));
  // An entry whose root has died counts as missing, and DrawItem then replaces it.
  return found != renderers_.end() && found->second->render() ? found->second : nullptr;
}

CList::Renderer CList::GetOneRender() {
  // A released renderer already has its click handler and scale, so it skips the setup below.
  if (Renderer free = TakeAvailable(available_)) return free;
  Renderer renderer = BaseRender::Create(item_render_);
  if (!renderer) return nullptr;

  PointerDelegate on_click;
  if (manages_selection_) {
    // Holds a handle, so a click that arrives after the list is destroyed does nothing.
    on_click = [self = Handle(this)](const engine::PointerEvent& event) {
      if (self) self->OnRenderClick(event);
    };
  }
  owner_.Adopt(renderer, *render_template_, RequiredContent(), RequiredContent().pivot(), on_click);
  ContentChanged();
  if (!renderer->render()) return nullptr;
  renderer->self_transform()->set_local_scale({item_scale_, item_scale_, item_scale_});
  return renderer;
}

void CList::DrawList() {
  // Runs even if nothing is redrawn, because the magnified size follows the exact scroll position
  // and not just the start index.
  Magnify();
  if (!render_template_ || !awake()) return;
  const int start = GetDrawRendererStartIndex();
  if (!data_changed_ && start == start_index_) return;
  start_index_ = start;
  magnified_index_ = base::WrapAdd(start, magnified_offset_);

  const base::Generation::Walk draw = BeginDraw();
  if (data_changed_) TakeInDataChange();
  if (!IsCurrent(draw)) return;

  const Vector2 offset = item_offset() + (auto_center_ ? CalculateCenterOffest() : Vector2());
  // One column or row beyond the fitting number covers the far edge when the start is partly
  // scrolled out. With start 3, 5 fitting and one row, indices 3 to 8 are drawn. The sum is 64-bit
  // so that it cannot overflow.
  const int64_t end =
      std::min<int64_t>(data_count(), int64_t{start} + max_show_num_ + std::max(columns_, 1));
  // The count is read again on each round, since a set-data handler may shorten the data.
  for (int index = start; index < end && index < data_count() && IsCurrent(draw); ++index) {
    DrawItem(index, offset);
  }
  Magnify();
}

void CList::TakeInDataChange() {
  const int count = data_count();
  const bool resized = std::exchange(drawn_count_, count) != count;
  // Must come before the flag is lowered, or GetBounds would return the old size.
  if (resized) GetBounds();
  data_changed_ = false;

  // Walks a copy because entries are erased on the way.
  for (const auto& [key, renderer] : std::map(renderers_)) {
    renderer->is_dirty = true;
    renderer->SetSelect(false);
    if (key >= count && renderers_.erase(key) > 0) available_.push_back(renderer);
    // A recycled renderer may keep its key and yet show an item that is gone.
    if (renderer->render() && renderer->render()->index() >= count) renderer->SetActive(false);
  }
  if (resized && alive()) ContentChanged(true);
}

void CList::DrawItem(int index, Vector2 offset) {
  Renderer renderer = RendererOf(index);
  // A recycled renderer may have shown another index under the same key, so it is placed and
  // filled on each draw. Without recycling, an existing one is only refilled when dirty.
  const bool needs_placing = !renderer || recycles_;
  if (!needs_placing && !renderer->is_dirty) return;
  if (!renderer) {
    renderer = GetOneRender();
    if (!renderer || !render_template_) return;
    if (RendererOf(index)) {  // drawn from inside InitUI
      available_.push_back(renderer);
      renderer->SetActive(false);
      return;
    }
    renderers_[KeyOf(index)] = renderer;
  }

  const Handle<CBaseRender> root = renderer->render();
  if (needs_placing) root->Place(*render_template_, index, offset + GetRenderPos(index));
  renderer->is_dirty = false;
  if (root) handlers_.set_data(root->game_object(), data_.At(index));
  // Comes after the set-data handler, so a selection made there already shows.
  if (manages_selection_) renderer->SetSelect(IsSelected(index));
}

void CList::Magnify() {
  if (!magnifies_ || drag_mode_ == ListDragMode::Follow || !render_template_) return;
  // Recycled renderers are fewer than the indices they have shown: bounded by their count, the
  // magnifier would stop at maxBaseRenderNum - 1 however far the list scrolls.
  const int drawn = recycles_ && std::ssize(renderers_) >= max_renderers_
                        ? data_count()
                        : static_cast<int>(renderers_.size());
  // Not std::clamp: with fewer than two renderers the bounds cross, which it leaves undefined.
  magnified_index_ = std::max(std::min(magnified_index_, drawn - 1), 1);
  if (!RendererOf(magnified_index_)) return;

  const float center = rect_transform().size_delta().x / 2 - content_position().x;
  const float reach = item_size().x;
  // The middle item comes last and so ends up in front of both neighbours.
  for (const int neighbour : {-1, 1, 0}) {
    const Renderer renderer = RendererOf(magnified_index_ + neighbour);
    if (!renderer) continue;
    engine::RectTransform& rect = *renderer->self_transform();
    rect.SetAsLastSibling();
    const float distance = std::abs(rect.anchored_position().x - center);
    if (distance >= reach) continue;
    // Grows linearly towards the centre: with a reach of 100, a distance of 25 and a magnification
    // of 0.4, the scale is 1.3.
    const float scale = 1 + magnification_ * (1 - distance / reach);
    rect.set_local_scale({scale, scale, 0});
  }
}

}  // namespace tz
