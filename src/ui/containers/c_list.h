#pragma once

#include <map>
#include <set>
#include <vector>

#include "base/generation.h"
#include "ui/containers/base_render.h"
#include "ui/containers/c_canvas.h"
#include "ui/containers/data_list.h"

namespace tz {

// Scrolling freely, paging by one item, or scrolling freely and then snapping to an item.
enum class ListDragMode { Follow, Adhere, FollowAndAdhere };
ENUM_NAMES(ListDragMode, Follow, Adhere, FollowAndAdhere);

// A row, a column or a grid of items that are made from one template as they come into view.
class CList : public CCanvas {
  ENGINE_OBJECT(CList, CCanvas)

 public:
  // Changes show in the next frame. New data clears the selection without telling anyone.
  const DataList& data() const { return data_; }
  int data_count() const { return data_.count(); }
  void set_data(DataList data);
  void AppendData(const script::Value& item, bool go_to, bool anim);
  void AppendDataList(const std::vector<script::Value>& items, bool go_to, bool anim);
  void ClearData() { data_.KeepLast(0); }  // does not redraw
  void DataChanged(bool update_now);

  // For the renderers made from now on.
  const script::Value& item_render() const { return item_render_; }
  void set_item_render(script::Value type) { item_render_ = std::move(type); }
  void set_render_template(engine::Handle<CBaseRender> pattern);

  engine::Vector2 item_size() const;
  engine::Vector2 item_offset() const;
  engine::Vector2 pad() const { return pad_; }

  // Handlers hear only of the indices that have a renderer.
  int select_index() const { return select_list_.empty() ? -1 : select_list_.front(); }
  void set_select_index(int index);
  const std::vector<int>& select_list() const { return select_list_; }
  void set_select_list(std::vector<int> indices);
  bool IsSelected(int index) const;
  void AppendSelect(int index);
  void DeSelect(int index);

  void GotoIndex(int index, bool anim, VoidDelegate done);
  void MoveStep(int step, bool anim, VoidDelegate done);

  void AddSetData(ObjDataDelegate handler) { handlers_.set_data = std::move(handler); }
  void RemoveSetData() { handlers_.set_data = nullptr; }
  void AddSelect(ObjIntDelegate handler) { handlers_.select = std::move(handler); }
  void RemoveSelect() { handlers_.select = nullptr; }
  void AddDeSelect(ObjIntDelegate handler) { handlers_.deselect = std::move(handler); }
  void RemoveDeSelect() { handlers_.deselect = nullptr; }
  void AddAdhere(ObjIntDelegate handler) { handlers_.adhere = std::move(handler); }
  void RemoveAdhere() { handlers_.adhere = nullptr; }

  // Told the data count when a drag ends beyond the last item.
  void AddDataRequest(IntDelegate handler) { handlers_.data_request = std::move(handler); }
  void RemoveDataRequest() { handlers_.data_request = nullptr; }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  using Renderer = std::shared_ptr<BaseRender>;

  void OnInit() override;
  void Update() override;
  void OnDestroy() override;
  void OnDimensionsChange() override { Recount(); }
  engine::Vector2 GetBounds() override;

  virtual void OnPositionChange() { DrawList(); }
  virtual void DrawList();
  virtual int CalculateMaxShowNum() const;
  virtual engine::Vector2 GetRenderPos(int index) const;
  virtual int KeyOf(int index) const;  // into `renderers_`

  engine::Vector2 step() const { return item_size() + pad_; }
  int ClampIndex(int index) const;
  Renderer RendererOf(int index) const;  // null without one whose root is alive
  Renderer GetOneRender();               // null for an unusable type

  // Handlers run in the middle of a draw. One that draws anew, or destroys the list, ends it.
  base::Generation::Walk BeginDraw() { return draws_.Begin(); }
  bool IsCurrent(const base::Generation::Walk& draw) const {
    return draw.current() && render_template_;
  }

  int columns_ = 0;  // 0 is one row
  ListDragMode drag_mode_ = ListDragMode::Follow;
  float drag_threshold_ = 0.25f;  // pixels when paging, a share of an item when snapping
  engine::Handle<CBaseRender> render_template_;

  bool data_changed_ = true;
  int max_show_num_ = 0;
  int start_index_ = -1;
  std::map<int, Renderer> renderers_;
  std::vector<Renderer> available_;
  engine::Vector2 begin_drag_position_;  // the pointer's when paging, otherwise the content's

 private:
  struct Handlers {
    ObjDataDelegate set_data;
    ObjIntDelegate select, deselect, adhere;
    IntDelegate data_request;
  };

  void Recount();
  void ApplyCountLimit();
  int GetDrawRendererStartIndex() const;
  engine::Vector2 Lattice() const;  // the columns and rows that the data fills
  engine::Vector2 CalculateCenterOffest();
  void TakeInDataChange();
  void DrawItem(int index, engine::Vector2 offset);
  void Magnify();
  void SetRenderSelect(int index, bool select);
  void OnRenderClick(const engine::PointerEvent& event);
  std::optional<int> AdhereTarget(const engine::PointerEvent& event);
  void AdhereTo(int index);

  engine::Vector2 pad_;
  engine::Vector2 left_top_;
  float item_scale_ = 1;
  int data_count_limit_ = 0;
  int max_select_num_ = 1;  // 0 is any number
  bool auto_center_ = false;
  bool manages_selection_ = true;
  bool recycles_ = true;
  int max_renderers_ = 50;
  bool magnifies_ = false;
  int magnified_offset_ = 0;  // from the first index drawn
  float magnification_ = 0;
  script::Value item_render_;
  Handlers handlers_;

  DataList data_;
  int drawn_count_ = 0;  // the data count at the last full draw
  base::Generation draws_;
  int magnified_index_ = 0;
  std::vector<int> select_list_;
  std::set<int> selected_;
  RenderOwner owner_;
};

}  // namespace tz
