#pragma once

#include "base/callback.h"
#include "battle/view/anchors/model_anchor.h"
#include "battle/view/bezier.h"

namespace tz {

// A throw from the top of one column to that of another, moved by logic steps.
class ParabolaAnchor : public BasicModelAnchor {
 public:
  // The ends are in thousandths, `speed` in throws a second, and `height` in world units above the
  // start.
  ParabolaAnchor(engine::Vector2 from, engine::Vector2 to, float speed, int height);

  // Called whenever the position is read past the end, so it should end the flight.
  void SetTargetCallback(base::Action on_end) { on_end_ = std::move(on_end); }

  // Of the column under a place in thousandths.
  int GetHeight(int x, int y) const;
  // Without the terrain's offset.
  engine::Vector3 GetPos(float t) const { return curve_.GetPointAtTime(t); }

  engine::Vector3 position() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  void DropCallbacks() override { on_end_ = nullptr; }

 private:
  engine::Vector3 OnGround(engine::Vector2 thousandths) const;

  engine::Vector3 start_;
  engine::Vector3 end_;
  Bezier curve_;
  float speed_;
  float progress_ = 0;
  base::Action on_end_;
};

}  // namespace tz
