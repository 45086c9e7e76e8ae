#pragma once

#include "battle/view/anchors/glide.h"
#include "battle/view/anchors/model_anchor.h"
#include "fixed/fixed_vec2.h"

namespace tz {

// The base of the anchors that keep a pose of their own.
class PointAnchor : public BasicModelAnchor {
 public:
  engine::Vector3 position() override { return position_; }
  engine::Quaternion rotation() override { return rotation_; }

 protected:
  explicit PointAnchor(engine::Vector3 position = {}) : position_(position) {}

  void Face(int header_x, int header_y) {
    rotation_ = engine::LookRotation(engine::Vector3(header_x, 0, header_y));
  }

  engine::Vector3 position_;
  engine::Quaternion rotation_;
};

// A point of the scene.
class EffectCenterAnchor : public PointAnchor {
 public:
  EffectCenterAnchor(float x, float y, float z) : PointAnchor({x, y, z}) {}
};

// A point of the scene and a heading on the map.
class SimpleAnchor : public PointAnchor {
 public:
  SimpleAnchor(float x, float y, float z, int header_x, int header_y) : PointAnchor({x, y, z}) {
    Face(header_x, header_y);
  }
};

// A point of the scene that can glide.
class EffectTransformAnchor : public PointAnchor {
 public:
  EffectTransformAnchor(float x, float y, float z) : PointAnchor({x, y, z}) {}

  void Translate(engine::Vector3 offset, float speed) { glide_.Start(offset, speed); }
  bool OnRender(float cur_time, float tick) override;

 private:
  Glide glide_;
};

// Stays where it was last put. Its entity follows at the next frame step.
class FixedAnchor : public PointAnchor {
 public:
  // `forward` along the sprite's heading and `y_offset` above it, in world units. An unknown uid
  // changes nothing.
  void SetAtSprite(int sprite_id, float forward, float y_offset);

  // In thousandths, on top of the column there.
  void SetAtPosition(int x, int y);
  void SetAtPositionHeader(int x, int y, int header_x, int header_y);

  // Half a unit above the cell's centre.
  void SetCellPosition(int x, int y, int z);
  void SetCellPositionHeader(int x, int y, int z, int header_x, int header_y);

  int GetHeight(FixedVec2 position) const;
};

}  // namespace tz
