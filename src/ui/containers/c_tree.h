#pragma once

#include <map>
#include <set>
#include <vector>

#include "ui/containers/c_list.h"
#include "ui/containers/tree_render.h"

namespace tz {

// A column of rows, each of which can open another tree below itself. Rows are made as they come
// into view, and stay until the next full redraw.
class CTree : public CCanvas {
  ENGINE_OBJECT(CTree, CCanvas)

 public:
  using SelectHandler = base::Callback<void(int index, int level, const script::Value& data)>;

  // Answers a new, empty child tree, or null.
  static void LoadChildTree(base::Callback<void(CTree*)> done);

  // New data clears the selection, and shows in the next frame.
  const DataList& data() const { return data_; }
  int data_count() const { return data_.count(); }
  void set_data(DataList data);
  void DataChanged(bool update_now);

  // For the renderers made from now on.
  const script::Value& item_render() const { return item_render_; }
  void set_item_render(script::Value type) { item_render_ = std::move(type); }
  void set_render_template(engine::Handle<CBaseRender> pattern);

  engine::Vector2 item_size() const;
  engine::Vector2 item_offset() const;
  void set_tree_bg_path(const std::string& path);  // empty for no background

  int level() const { return level_; }
  const engine::Handle<CTree>& parent_tree() const { return parent_tree_; }
  const engine::Handle<CBaseRender>& parent_render() const { return parent_render_; }
  bool HasChildTreeShow() const;

  // These select rows without opening or closing them.
  int select_index() const { return select_list_.empty() ? -1 : select_list_.front(); }
  void set_select_index(int index);
  const std::vector<int>& select_list() const { return select_list_; }
  void set_select_list(std::vector<int> indices);
  bool IsSelected(int index) const { return selected_.contains(index); }
  void AppendSelect(int index);
  void DeSelect(int index);

  // Closes every row, without telling the handlers or changing the rows' look.
  void ClearSelect();

  // Clicks one drawn row on each level.
  void DoSelect(std::vector<int> path);

  // Child trees report to the select handler too, but not to the deselect handler.
  void AddSelect(SelectHandler handler) { on_select_ = std::move(handler); }
  void RemoveSelect() { on_select_ = nullptr; }
  void AddDeSelect(IntDelegate handler) { on_deselect_ = std::move(handler); }
  void RemoveDeSelect() { on_deselect_ = nullptr; }
  void CallSelectFunc(int index, int level, const script::Value& data) {
    on_select_(index, level, data);
  }

  // Does nothing for an index beyond the number of drawn rows.
  void GotoIndex(int index, bool anim, VoidDelegate done);

  void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnScroll(const engine::PointerEvent& event) override;

 protected:
  void OnInit() override;
  void Update() override;
  void OnDestroy() override;
  void OnDimensionsChange() override { CalculateMaxShowNum(); }

 private:
  using Row = std::shared_ptr<TreeRender>;

  float step() const { return item_size().y + pad_.y; }
  Row RowAt(int index) const;     // null without one whose root is alive
  std::vector<Row> Rows() const;  // from the last to the first
  CTree& Scroller();

  void CalculateMaxShowNum();
  int GetDrawRendererStartIndex() const;
  engine::Vector2 GetRenderPos(int index, engine::Vector2 offset) const;
  void DrawList();
  void DrawRow(int index);
  Row GetOneRender();
  void ResetRenderPool();
  void SetRenderSelect(int index, bool select);
  void ClickRow(int index, bool by_user);

  float RoomBelow(const TreeRender& row) const;  // what its open child tree takes
  CTree* OpenChildTree(const TreeRender& row) const;
  void DrawChildTree(const Row& row);
  void OnChildTreeReady(const Row& row, int request, CTree& child);
  void SetUpChildTree(const Row& row, CTree& child, CBaseRender& pattern);
  void ChangeParentTreeWidth() const;
  void FollowClickStack(const TreeRender& row) const;
  void PlaceChildTree(const TreeRender& row) const;
  void RemoveChildTree(TreeRender& row);
  void PushCTreeToPool(CTree& child);
  void AdjustPostion(int index, float offset_y);

  ListDragMode drag_mode_ = ListDragMode::Follow;  // this and the next are for the scripts' own use
  float drag_threshold_ = 0.25f;
  engine::Vector2 pad_;
  engine::Handle<CBaseRender> render_template_;
  engine::Vector2 child_tree_offset_;  // to the right and downward
  bool auto_fold_ = false;
  bool auto_select_first_child_ = false;
  bool can_drag_ = true;
  script::Value item_render_;
  SelectHandler on_select_;
  IntDelegate on_deselect_;

  int level_ = 1;
  engine::Handle<CTree> parent_tree_;
  engine::Handle<CBaseRender> parent_render_;

  DataList data_;
  bool data_changed_ = true;
  int max_show_num_ = 0;
  int start_index_ = -1;
  base::Generation resets_;  // advances at each full redraw
  int open_requests_ = 0;
  std::vector<int> select_list_;
  std::set<int> selected_;
  std::map<int, Row> rows_;
  std::vector<Row> available_rows_;
  std::vector<engine::Handle<CTree>> available_trees_;
  RenderOwner owner_;
};

}  // namespace tz
