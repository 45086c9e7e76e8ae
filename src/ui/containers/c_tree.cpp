/*
 * Draws a scrolling column of rows, keeps the selection and passes drags to the tree that scrolls.
 * A scroll or a set data_changed_ leads to DrawList, which finds the first row in view and makes
 * the missing rows from there down. Drawn rows stay in rows_ under their data index until
 * ResetRenderPool moves them to available_rows_ for reuse. A click goes through ClickRow, which
 * changes the selection first and the child tree afterwards. Handlers may redraw the tree in
 * mid-loop, so DrawList and ClickRow hold a walk on resets_ and stop once it is out of date.
 */
#include "ui/containers/c_tree.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/object/type_builder.h"

namespace tz {

using engine::Handle;
using engine::PointerEvent;
using engine::Vector2;

ENGINE_TYPE(CTree, "CTree") {
  type.Field<&Self::drag_mode_>("dragMode");
  type.Field<&Self::drag_threshold_>("dragThreshold");
  type.Field<&Self::pad_>("pad");
  type.Field<&Self::render_template_, &Self::set_render_template>("renderTemplate");
  type.Field<&Self::child_tree_offset_>("childTreeOffset");
  type.Field<&Self::auto_fold_>("autoFold");
  type.Field<&Self::auto_select_first_child_>("autoSelectChildFirstRender");
  type.Field<&Self::can_drag_>("canDrag");
}

void CTree::OnInit() {
  CCanvas::OnInit();
  AddPositionChange([this](Vector2) { DrawList(); });
  CalculateMaxShowNum();
}

void CTree::Update() {
  CCanvas::Update();
  if (data_changed_) DrawList();
}

void CTree::OnDestroy() {
  CCanvas::OnDestroy();
  RemoveSelect();
  RemoveDeSelect();
  render_template_ = nullptr;
  item_render_ = nullptr;
  data_ = {};
  rows_.clear();
  available_rows_.clear();
  available_trees_.clear();
  owner_.DestroyAll();
}

void CTree::set_data(DataList data) {
  data_ = std::move(data);
  data_changed_ = true;
  // Rows still drawn keep their selected look until the redraw, where ResetRenderPool sets it
  // back.
  ClearSelect();
}

void CTree::DataChanged(bool update_now) {
  data_.Reload();
  data_changed_ = true;
  if (update_now) DrawList();
}

void CTree::set_render_template(Handle<CBaseRender> pattern) {
  render_template_ = std::move(pattern);
  if (awake()) CalculateMaxShowNum();
}

void CTree::set_tree_bg_path(const std::string& path) {
  const Handle<CSprite> background = GetComponent<CSprite>();
  if (!background) return;
  background->set_enabled(!path.empty());
  if (!path.empty()) background->set_path(path);
}

// Drawing

Vector2 CTree::item_size() const { return render_template_ ? render_template_->size() : Vector2(); }

Vector2 CTree::item_offset() const {
  return render_template_ ? render_template_->PivotOffset() : Vector2();
}

CTree::Row CTree::RowAt(int index) const {
  const auto found = rows_.find(index);
  return found != rows_.end() && found->second->render() ? found->second : nullptr;
}

// Answers a copy, so that callers can run handlers that change rows_ while they go through it.
std::vector<CTree::Row> CTree::Rows() const {
  std::vector<Row> rows;
  for (auto at = rows_.rbegin(); at != rows_.rend(); ++at) rows.push_back(at->second);
  return rows;
}

void CTree::CalculateMaxShowNum() {
  // A new count asks for a full redraw, which would close the open rows, so it waits while one is
  // open. A mask 300 high with a step of 40 fits ceil(7.5) = 8 rows.
  if (HasChildTreeShow()) return;
  const int fitting = base::ToInt(std::ceil(mask_size().y / step()));
  if (std::exchange(max_show_num_, fitting) != fitting) data_changed_ = true;
}

// Takes the room of open child trees out of the scroll, then divides by the step. With a step of
// 50 and 120 open below row 0, a scroll of 220 becomes 100, which is row 2. A scroll of 100 ends
// inside the child tree and is held at the row's end, 50, which is row 1.
int CTree::GetDrawRendererStartIndex() const {
  if (data_changed_) return 0;
  float scrolled = std::max(0.0f, content_position().y);
  for (const auto& [index, row] : rows_) {
    const float row_end = static_cast<float>(index + 1) * step();
    if (scrolled <= row_end) break;
    scrolled = std::max(row_end, scrolled - RoomBelow(*row));
  }
  // The inner max keeps the upper bound from falling below 0 when there is no data.
  return std::clamp(base::ToInt(scrolled / step()), 0, std::max(data_count() - 1, 0));
}

// Counted from the nearest drawn row above; those between are closed.
Vector2 CTree::GetRenderPos(int index, Vector2 offset) const {
  // The reversed walk begins just before `index`, so a row is not measured from itself. If row 2
  // is at -110 with 120 open below and the step is 50, row 4 goes to -110 - (2 * 50 + 120) = -330.
  for (auto at = std::make_reverse_iterator(rows_.lower_bound(index)); at != rows_.rend(); ++at) {
    const auto& [above, row] = *at;
    if (!row->render()) continue;
    const float distance = static_cast<float>(index - above) * step() + RoomBelow(*row);
    return {offset.x, row->self_transform()->anchored_position().y - distance};
  }
  return {offset.x, offset.y - static_cast<float>(std::max(index, 0)) * step()};
}

void CTree::DrawList() {
  if (!render_template_ || !awake()) return;
  const int start = GetDrawRendererStartIndex();
  if (std::exchange(start_index_, start) == start && !data_changed_) return;
  // The flag is cleared before any row is touched, so a change made by a handler meanwhile sets it
  // again and gets its own redraw.
  if (std::exchange(data_changed_, false)) {
    ResetRenderPool();
    if (alive()) ContentChanged(true);
  }

  const base::Generation::Walk walk = resets_.Join();
  // One row more than fits, as the first may be partly scrolled out: start 3 with 8 fitting draws
  // rows 3 to 11. The wider type keeps the sum from overflowing.
  const int64_t end = int64_t{start} + max_show_num_ + 1;
  for (int index = start; index < end && index < data_count() && walk.current(); ++index) {
    if (!RowAt(index)) DrawRow(index);
    if (data_changed_) break;
  }
}

void CTree::DrawRow(int index) {
  const Row row = GetOneRender();
  if (!row || !row->render() || !render_template_) return;
  if (RowAt(index)) {  // drawn from inside InitUI
    available_rows_.push_back(row);
    row->SetActive(false);
    return;
  }
  // The row is entered and placed before its data arrives, so that code run by SetData can already
  // find it with RowAt.
  rows_[index] = row;
  row->level = level_;
  row->render()->Place(*render_template_, index, GetRenderPos(index, item_offset()));
  ContentChanged();
  row->SetData(data_.At(index));
}

CTree::Row CTree::GetOneRender() {
  if (Row free = TakeAvailable(available_rows_)) return free;
  const Row row = BaseRender::Create<TreeRender>(item_render_);
  if (!row || !render_template_) return nullptr;
  // The press handler asks the item for its index at the time of the press, because a reused row
  // gets a new one.
  owner_.Adopt(row, *render_template_, RequiredContent(), RequiredContent().pivot(),
               [self = Handle(this)](const PointerEvent& event) {
                 const Handle<CBaseRender> item = PressedItem(event);
                 if (self && item) self->ClickRow(item->index(), true);
               });
  return row;
}

void CTree::ResetRenderPool() {
  // Ends the walks begun earlier, so that their loops stop. Child trees then close while rows_ is
  // still filled, as AdjustPostion moves the rows it finds there.
  resets_.Advance();
  for (const Row& row : Rows()) RemoveChildTree(*row);
  for (const auto& [index, row] : std::exchange(rows_, {})) {
    row->child_click_stack.reset();
    row->SetSelect(false);
    row->SetActive(false);
    available_rows_.push_back(row);
  }
}

void CTree::GotoIndex(int index, bool anim, VoidDelegate done) {
  if (index < std::ssize(rows_)) ScrollTo(-GetRenderPos(index, {}), anim, std::move(done));
}

// Selection

void CTree::set_select_index(int index) {
  if (index != select_index()) set_select_list({index});
}

void CTree::set_select_list(std::vector<int> indices) {
  // Handlers may change select_list_ during the loop, hence the copy. An index in both lists is
  // deselected and then selected again, and both are reported.
  const std::vector<int> before = select_list_;
  for (auto at = before.rbegin(); at != before.rend(); ++at) SetRenderSelect(*at, false);
  select_list_ = indices;
  for (auto at = indices.rbegin(); at != indices.rend(); ++at) SetRenderSelect(*at, true);
}

void CTree::AppendSelect(int index) {
  if (IsSelected(index)) return;
  select_list_.push_back(index);
  SetRenderSelect(index, true);
}

void CTree::DeSelect(int index) {
  if (!IsSelected(index)) return;
  std::erase(select_list_, index);
  SetRenderSelect(index, false);
}

// Keeps selected_ in step, while the callers keep select_list_. An index without a drawn row is
// still recorded and reported.
void CTree::SetRenderSelect(int index, bool select) {
  if (select) {
    selected_.insert(index);
  } else {
    selected_.erase(index);
  }
  if (const Row row = RowAt(index)) row->SetSelect(select);
  if (select) {
    on_select_(index, level_, data_.At(index));
  } else {
    on_deselect_(index);
  }
}

void CTree::ClearSelect() {
  select_list_.clear();
  selected_.clear();
  for (const Row& row : Rows()) RemoveChildTree(*row);
}

void CTree::DoSelect(std::vector<int> path) {
  const Row row = path.empty() ? nullptr : RowAt(path.front());
  if (!row) return;
  // The path {2, 0, 3} clicks row 2 here and leaves {0, 3} for the child tree, which
  // FollowClickStack passes on once that tree is open.
  if (path.size() > 1) row->child_click_stack.emplace(path.begin() + 1, path.end());
  ClickRow(path.front(), false);
}

// The row is selected before it opens, so that it is reported ahead of its child rows whether or
// not their templates have to be waited for.
void CTree::ClickRow(int index, bool by_user) {
  const Row row = RowAt(index);
  if (!row) return;
  const base::Generation::Walk walk = resets_.Join();
  // A user's click on an open row closes it. A click from DoSelect counts as opening, so a path
  // can run through rows that are open already.
  const bool opens = !row->is_show_child_tree || !by_user;
  if (!opens) {
    RemoveChildTree(*row);
  } else if (auto_fold_) {
    // The clicked row is among these and loses its selection too, so below it is selected afresh
    // and not switched off.
    for (const Row& other : Rows()) {
      RemoveChildTree(*other);
      if (other->render()) DeSelect(other->render()->index());
    }
  }

  if (IsSelected(index)) {
    DeSelect(index);
  } else {
    if (parent_tree_ && parent_render_) {
      // Only the parent row that holds this tree remembers the pick, so opening that row again
      // selects the same child.
      for (const auto& [place, sibling] : parent_tree_->rows_) {
        sibling->child_click_stack.reset();
        if (sibling->render() == parent_render_) sibling->child_click_stack = std::vector{index};
      }
    }
    AppendSelect(index);
  }
  // Handlers have run by now, so the row opens only if no full redraw came between and it is still
  // drawn.
  if (opens && walk.current() && RowAt(index)) DrawChildTree(row);
}

// Dragging

CTree& CTree::Scroller() { return can_drag_ || !parent_tree_ ? *this : parent_tree_->Scroller(); }

// Scroller goes up to the nearest tree with can_drag_, or to the top one. The call names CCanvas
// because a plain virtual call would come back here without end when this tree is the scroller.
void CTree::OnInitializePotentialDrag(const PointerEvent& event) {
  Scroller().CCanvas::OnInitializePotentialDrag(event);
}

void CTree::OnBeginDrag(const PointerEvent& event) { Scroller().CCanvas::OnBeginDrag(event); }
void CTree::OnDrag(const PointerEvent& event) { Scroller().CCanvas::OnDrag(event); }
void CTree::OnEndDrag(const PointerEvent& event) { Scroller().CCanvas::OnEndDrag(event); }
void CTree::OnScroll(const PointerEvent& event) { Scroller().CCanvas::OnScroll(event); }

}  // namespace tz
