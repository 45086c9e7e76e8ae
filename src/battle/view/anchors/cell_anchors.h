#pragma once

#include "base/callback.h"
#include "battle/view/anchors/glide.h"
#include "battle/view/anchors/model_anchor.h"
#include "battle/world/terrain/map_cell.h"

namespace tz {

// The base of the anchors at a terrain cell's centre, turned by its side. They are frozen, so their
// motions run only while the model has another reason to be rendered.
class CellAnchor : public BasicModelAnchor {
 public:
  MapCellSide header() const { return side_; }

  bool forzen() const override { return true; }
  engine::Vector3 position() override { return position_; }
  engine::Quaternion rotation() override;

 protected:
  CellAnchor(int x, int y, int z, MapCellSide side, float y_offset);

  const engine::Vector3 center_;
  engine::Vector3 position_;

 private:
  MapCellSide side_;
};

// One that can glide away for good.
class GlidingCellAnchor : public CellAnchor {
 public:
  void Translate(float x, float y, float z, float speed) { glide_.Start({x, y, z}, speed); }
  bool OnRender(float cur_time, float tick) override;

 protected:
  using CellAnchor::CellAnchor;

 private:
  Glide glide_;
};

// A cell model's own anchor.
class CellCenterAnchor final : public GlidingCellAnchor {
 public:
  CellCenterAnchor(int x, int y, int z, MapCellSide side) : GlidingCellAnchor(x, y, z, side, 0) {}
};

// A building model's own anchor.
class BuildCenterAnchor final : public GlidingCellAnchor {
 public:
  BuildCenterAnchor(int x, int y, int z, MapCellSide side, float y_offset)
      : GlidingCellAnchor(x, y, z, side, y_offset) {}
};

// Raises a cell into its place and never above it. Rendered without a glide, it goes there at once.
class CellTransformAnchor : public CellAnchor {
 public:
  CellTransformAnchor(int x, int y, int z, MapCellSide side, float y_offset)
      : CellAnchor(x, y, z, side, y_offset) {}

  // Keeps the travel and the end callback of a glide under way.
  void Translate(float x, float y, float z, float speed);
  // Starts afresh; an empty `on_end` keeps the earlier one. A glide of no length ends in this call.
  void Translate(engine::Vector3 offset, float speed, base::Action on_end);

  bool OnRender(float cur_time, float tick) override;
  void DropCallbacks() override { on_end_ = nullptr; }

 private:
  void NotifyEnd();

  Glide glide_;
  base::Action on_end_;
};

// Once it has a speed, swings within `y_offset` of its start for six seconds and then falls for
// ever.
class CellShakeAnchor : public CellAnchor {
 public:
  CellShakeAnchor(int x, int y, int z, MapCellSide side, float y_offset)
      : CellAnchor(x, y, z, side, y_offset), y_offset_(y_offset) {}

  void SetSpeed(float speed) { speed_ = speed; }

  void OnAttach() override { direction_ = y_offset_ > 0 ? -1 : 1; }
  bool OnRender(float cur_time, float tick) override;

 private:
  float y_offset_;
  float speed_ = 0;
  float direction_ = 0;
  float travel_ = 0;
  float elapsed_ = 0;
};

// Pushes a cell out along a direction and back, then asks to be detached. Not frozen.
class CellRiffAnchor : public CellAnchor {
 public:
  CellRiffAnchor(int x, int y, int z, MapCellSide side, float direction_x, float direction_y,
                 float direction_z, float length, float speed);

  bool forzen() const override { return false; }
  bool OnRender(float cur_time, float tick) override;

 private:
  engine::Vector3 velocity_;
  float one_way_seconds_;
  float elapsed_ = 0;
};

}  // namespace tz
