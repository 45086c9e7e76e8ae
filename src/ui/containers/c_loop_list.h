#pragma once

#include "ui/containers/c_list.h"

namespace tz {

enum class LoopMode { Horizontal, Vertical };
ENUM_NAMES(LoopMode, Horizontal, Vertical);

// A list whose items form a ring that scrolls without end, with one item at the centre of the view.
// Its renderers get their data through SetData; the list's set-data handler is not called.
class CLoopList : public CList {
  ENGINE_OBJECT(CLoopList, CList)

 public:
  // -1 before the first draw. An index outside the data is ignored.
  int center_index() const { return center_index_; }
  void set_center_index(int index);

  int draw_count() const;
  engine::Vector2 gap_pos() const;

  // The steps from the centre to the index, the shorter way round; INT_MAX outside the data.
  int GetRenderGap(int index) const;
  engine::Vector3 GetRenderScale(const BaseRender& renderer) const;

  // Told the centre index before the items are drawn for a new centre or new data.
  void AddChange(IntDelegate handler) { on_change_ = std::move(handler); }
  void RemoveChange() { on_change_ = nullptr; }

  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void OnInit() override;
  void OnDestroy() override;
  void OnDimensionsChange() override;
  void OnContentChange() override;
  void OnPositionChange() override;
  void DrawList() override;
  int CalculateMaxShowNum() const override;
  engine::Vector2 GetBounds() override;
  engine::Vector2 GetRenderPos(int index) const override;
  int KeyOf(int index) const override { return index; }

 private:
  int axis() const { return mode_ == LoopMode::Horizontal ? 0 : 1; }
  float pitch() const { return step()[axis()]; }
  float RingExtent() const;

  // The content's position counted toward later items, and the position for such a distance.
  float Scrolled() const;
  engine::Vector2 ToScrolled(float distance) const;

  engine::RectTransform* Window() const;
  void StretchContent();
  int LocateWindow();  // finds the centre, and answers the window's first index
  void ReleaseOutside(int start, int count);
  void DrawItem(int index);

  LoopMode mode_ = LoopMode::Horizontal;
  float lerp_scale_ = 0.9f;  // of items half a step or more from the centre
  IntDelegate on_change_;

  int center_index_ = -1;
  int scroll_num_ = 0;  // whole steps from the content's origin, either way
  int expand_num_ = 0;  // the steps that the bounds have grown by
  bool reporting_ = false;
};

}  // namespace tz
