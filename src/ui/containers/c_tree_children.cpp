// How a tree's rows open and close.

#include <algorithm>

#include "ui/containers/c_tree.h"
#include "ui/core/game_ui_agent.h"

namespace tz {
namespace {

using engine::Handle;
using engine::Vector2;

constexpr char kChildTreeTemplate[] = "SarnUI.CTree";
constexpr float kChildTreeMargin = 10;  // how much wider than its rows it is

}  // namespace

void CTree::LoadChildTree(base::Callback<void(CTree*)> done) {
  GameUIAgent::LoadUITemplate(kChildTreeTemplate, [done](const ItemVo& item) {
    const Handle<engine::GameObject> instance = item.get_instance().As<engine::GameObject>();
    const Handle<CTree> tree = instance ? instance->GetComponent<CTree>() : nullptr;
    // A template without a CTree is of no use to the caller, so its instance goes; `done` still
    // runs, with null.
    if (!tree) engine::Destroy(instance);
    done(tree.get());
  });
}

bool CTree::HasChildTreeShow() const {
  return std::ranges::any_of(rows_, [](const auto& row) { return row.second->is_show_child_tree; });
}

float CTree::RoomBelow(const TreeRender& row) const {
  if (!row.is_show_child_tree || !row.child_tree) return 0;
  // The offset counts once above the child tree and once below: 120 high with an offset of 5 takes
  // 130.
  return row.child_tree->height() + 2 * child_tree_offset_.y;
}

// Null unless this tree opened it for the row. Scripts can write both properties, so the row's tree
// may be anyone's, even this one.
CTree* CTree::OpenChildTree(const TreeRender& row) const {
  if (!row.is_show_child_tree || !row.child_tree || !row.render()) return nullptr;
  CTree& child = *row.child_tree;
  return child.parent_tree_.get() == this && child.parent_render_ == row.render() ? &child
                                                                                  : nullptr;
}

void CTree::DrawChildTree(const Row& row) {
  if (row->is_show_child_tree) return FollowClickStack(*row);
  // A row that is still loading its child tree does not start a second load.
  if (!row->has_child_data() || row->opening_ != 0) return;
  // The row and the callbacks both hold this number. Closing the row sets opening_ to 0 and a
  // later click gives a new number, so a late answer is known to be out of date.
  const int request = row->opening_ = ++open_requests_;

  while (!available_trees_.empty()) {
    const Handle<CTree> pooled = available_trees_.back();
    available_trees_.pop_back();
    // A pooled tree may have been destroyed meanwhile; its handle is then null and the next is
    // tried.
    if (pooled) return OnChildTreeReady(row, request, *pooled);
  }
  LoadChildTree([self = Handle(this), row, request](CTree* child) {
    if (child && self) return self->OnChildTreeReady(row, request, *child);
    if (child) engine::Destroy(child->game_object());
    // After a failed load the row can be clicked open again, but a newer request keeps its own
    // number.
    if (row->opening_ == request) row->opening_ = 0;
  });
}

void CTree::OnChildTreeReady(const Row& row, int request, CTree& child) {
  // Hidden until SetUpChildTree has given it data, size and place.
  child.game_object().SetActive(false);
  AddChild(child.rect_transform(), {});
  const auto on_loaded = [self = Handle(this), tree = Handle(child), row,
                          request](const ItemVo& item) {
    const bool wanted = row->opening_ == request;
    if (wanted) row->opening_ = 0;
    if (!self || !tree) return;
    const auto asset = wanted ? item.get_object().As<engine::GameObject>() : nullptr;
    const Handle<CBaseRender> pattern = asset ? asset->GetComponent<CBaseRender>() : nullptr;
    if (pattern && row->render()) {
      self->SetUpChildTree(row, *tree, *pattern);
    } else {
      // The row was closed or asked again, or its template failed, so the tree is kept for another
      // row.
      self->PushCTreeToPool(*tree);
    }
  };
  GameUIAgent::LoadUITemplate(row->child_render_name, on_loaded);
}

void CTree::SetUpChildTree(const Row& row, CTree& child, CBaseRender& pattern) {
  child.set_data(DataList(row->child_data));
  child.level_ = level_ + 1;
  child.parent_tree_ = this;
  child.parent_render_ = row->render();
  child.item_render_ = row->child_render_type;
  child.pad_ = child.child_tree_offset_ = child_tree_offset_;
  child.auto_fold_ = auto_fold_;
  child.on_select_ = on_select_;
  child.set_tree_bg_path(row->tree_bg_path);

  child.can_drag_ = row->child_tree_height != 0;
  // Three rows 40 high with a pad of 5 need 5 * 2 + 3 * (40 + 5) = 145.
  const float fitted =
      child.pad_.y * 2 + static_cast<float>(child.data_count()) * (pattern.height() + child.pad_.y);
  child.set_size({pattern.width() + kChildTreeMargin,
                  child.can_drag_ ? static_cast<float>(row->child_tree_height) : fitted});
  // Comes after the pad and the size, since the setter works out from them how many rows fit.
  child.set_render_template(pattern);
  child.RequiredContent().set_anchored_position({});

  // The link and the flag must be set before the rows below move, or RoomBelow would answer 0.
  row->child_tree = child;
  row->is_show_child_tree = true;
  child.ChangeParentTreeWidth();
  PlaceChildTree(*row);
  child.transform().SetAsLastSibling();
  AdjustPostion(row->render()->index(), RoomBelow(*row));

  // DrawList does nothing before the tree is awake, and the click stack needs drawn rows, so the
  // order is activate, draw, follow.
  child.game_object().SetActive(true);
  child.DrawList();
  FollowClickStack(*row);
}

// Every tree above but the top one makes room for the indent of the one below it.
void CTree::ChangeParentTreeWidth() const {
  if (!parent_tree_ || !parent_tree_->parent_tree_) return;
  parent_tree_->set_width(parent_tree_->width() + child_tree_offset_.x);
  parent_tree_->ChangeParentTreeWidth();
}

void CTree::FollowClickStack(const TreeRender& row) const {
  CTree* const child = OpenChildTree(row);
  if (!child) return;
  // A path that was asked for or remembered goes before the automatic first row.
  if (row.child_click_stack) {
    child->DoSelect(*row.child_click_stack);
  } else if (auto_select_first_child_) {
    child->DoSelect({0});
  }
}

void CTree::PlaceChildTree(const TreeRender& row) const {
  if (!row.is_show_child_tree || !row.child_tree) return;
  // Half the size leads from the row's centre to its lower left corner. A row at (100, -25) sized
  // 200 by 50 has its corner at (0, -50), and an offset of (10, 5) puts the child tree at (10,
  // -55).
  const Vector2 corner = row.self_transform()->anchored_position() - row.render()->size() * 0.5f;
  row.child_tree->rect_transform().set_anchored_position_3d(
      {corner.x + child_tree_offset_.x, corner.y - child_tree_offset_.y, 0});
}

void CTree::RemoveChildTree(TreeRender& row) {
  // Calls off a load under way, whose answer will no longer find its number.
  row.opening_ = 0;
  const Handle<CTree> child = OpenChildTree(row);
  if (child) {
    // What is open further down gives its room back first, or that would be counted twice.
    child->ClearSelect();
    if (row.render()) AdjustPostion(row.render()->index(), -RoomBelow(row));
  }
  // Cleared only now, because OpenChildTree and RoomBelow above answer nothing for a closed row.
  row.is_show_child_tree = false;
  if (child) PushCTreeToPool(*child);
}

void CTree::PushCTreeToPool(CTree& child) {
  // Without a parent row AdjustPostion stops at the child, so the reset below does not move the
  // parent's rows a second time.
  child.parent_render_ = nullptr;
  child.game_object().SetActive(false);
  child.ResetRenderPool();
  // A second entry for one tree would hand it to two rows.
  if (std::ranges::count(available_trees_, Handle(child)) == 0) available_trees_.push_back(child);
}

// Moves the rows after `index` down, in this tree and in those above it.
void CTree::AdjustPostion(int index, float offset_y) {
  for (auto at = rows_.upper_bound(index); at != rows_.end(); ++at) {
    const TreeRender& row = *at->second;
    if (!row.render()) continue;
    engine::RectTransform& rect = *row.self_transform();
    // Positions fall as rows go down: opening 130 moves a row from -100 to -230, and closing
    // passes -130 to bring it back.
    rect.set_anchored_position(rect.anchored_position() - Vector2(0, offset_y));
    PlaceChildTree(row);
  }
  ContentChanged();
  if (!parent_tree_ || !parent_render_) return;
  // This tree grows by the same amount, so the rows after its parent row have to move as well, and
  // so on up to the top.
  set_height(height() + offset_y);
  parent_tree_->AdjustPostion(parent_render_->index(), offset_y);
}

}  // namespace tz
