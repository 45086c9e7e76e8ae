#pragma once

#include <vector>

#include "base/generation.h"
#include "ui/containers/base_render.h"
#include "ui/containers/data_list.h"

namespace tz {

enum class HoopMode { FixCenter, FreeDrag };
ENUM_NAMES(HoopMode, FixCenter, FreeDrag);

// A carousel: items on a ring seen from the front and above, turned by dragging and clicking.
// Angles are in degrees, with the front at 270, the back at 90 and the right-hand point at 0.
class CHoop : public engine::UiComponent, public engine::DragHandler {
  ENGINE_OBJECT(CHoop, engine::UiComponent)

 public:
  // Empty data leaves the items where they are, and the ring then ignores every operation.
  const DataList& data() const { return data_; }
  void set_data(DataList data);

  // For the renderers made from now on.
  const script::Value& item_type() const { return item_type_; }
  void set_item_type(script::Value type) { item_type_ = std::move(type); }
  engine::Vector2 item_size() const;

  // Both are told an item's data: when it has come to rest at the front, and when it is clicked.
  void AddOnCenter(ObjectDelegate handler) { on_center_ = std::move(handler); }
  void AddSelect(ObjectDelegate handler) { on_select_ = std::move(handler); }
  void ClearSelect() { on_select_ = nullptr; }

  void GotoIndex(int index);  // at once; throws for an index outside the data

  // A quarter turn, however many items there are.
  void GotoNext() { StartTurn(90); }
  void GotoLast() { StartTurn(-90); }

  engine::Vector2 GetPos(float angle) const;
  float GetScale(float angle) const;  // and the alpha
  float GetAngleByDistance(float distance) const { return 90 / radius_ * distance; }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Item {
    std::shared_ptr<BaseRender> renderer;
    float angle;
    int index;  // into the data
  };

  bool empty() const { return data_.count() == 0 || items_.empty(); }
  std::shared_ptr<BaseRender> GetItemRender();
  void SetItemPos(Item item) const;
  void SortItemTopClass();
  void Rotate(float degrees);
  void StartTurn(float degrees);
  void ReportCenter();
  Item GetPlusMinusRender(bool next) const;  // a neighbour of the front item
  void OnItemClick(const engine::PointerEvent& event);

  bool is_3d_ = true;
  int rotation_x_ = 30;
  engine::Handle<CBaseRender> item_template_;
  engine::Handle<engine::RectTransform> content_;
  float radius_ = 100;
  float min_scale_ = 0.5f;
  float back_speed_ = 2;    // degrees a frame
  float min_alpha_ = 0.5f;  // this and the next are for the scripts' own use
  HoopMode hoop_mode_ = HoopMode::FixCenter;
  script::Value item_type_;
  ObjectDelegate on_center_;
  ObjectDelegate on_select_;

  DataList data_;
  base::Generation builds_;  // advances whenever data is set
  std::vector<Item> items_;  // from the back to the front
  std::vector<std::shared_ptr<BaseRender>> available_;
  std::optional<float> remaining_turn_;  // while it turns by itself
  engine::Vector2 begin_drag_position_;
  RenderOwner owner_;
};

}  // namespace tz
