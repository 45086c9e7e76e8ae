#pragma once

#include "battle/world/world_host.h"
#include "fixed/fixed_vec2.h"

namespace tz {

// A one-sided boundary, placed at `center` and facing `header` for each call, and tested against
// the move from `from` by `step`.
class ILinear {
 public:
  virtual ~ILinear() = default;

  virtual bool BeEnterLine(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                           FixedVec2 step) const = 0;
  virtual bool BeLeaveLine(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                           FixedVec2 step) const = 0;

  // The same tests; when one holds, the step is replaced by one that does not cross.
  virtual bool GetEnterCollision(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                                 FixedVec2& step) const = 0;
  virtual bool GetLeaveCollision(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                                 FixedVec2& step) const = 0;

  virtual void DrawLine(FixedVec2 /*center*/, FixedVec2 /*header*/, int32_t /*height*/,
                        DebugColor) const {}
};

// Runs from the centre along the heading. A move enters from its left and leaves from its right.
class SegmentLine final : public ILinear {
 public:
  explicit SegmentLine(FixedNum length) : length_(length) {}

  FixedNum line_len() const { return length_; }

  bool BeEnterLine(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                   FixedVec2 step) const override;
  bool BeLeaveLine(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                   FixedVec2 step) const override;
  bool GetEnterCollision(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                         FixedVec2& step) const override;
  bool GetLeaveCollision(FixedVec2 center, FixedVec2 header, FixedVec2 from,
                         FixedVec2& step) const override;
  void DrawLine(FixedVec2 center, FixedVec2 header, int32_t height,
                DebugColor color) const override;

 private:
  FixedVec2 EndPoint(FixedVec2 center, FixedVec2 header) const {
    return center + header.normalized() * length_;
  }

  FixedNum length_;
};

// The rim counts as inside. An entering move slides along it; a leaving move is stopped.
class CircularLine final : public ILinear {
 public:
  explicit CircularLine(FixedNum radius) : radius_(radius) {}

  FixedNum radio() const { return radius_; }

  bool BeEnterLine(FixedVec2 center, FixedVec2, FixedVec2 from, FixedVec2 step) const override {
    return !Contains(center, from) && Contains(center, from + step);
  }
  bool BeLeaveLine(FixedVec2 center, FixedVec2, FixedVec2 from, FixedVec2 step) const override {
    return Contains(center, from) && !Contains(center, from + step);
  }
  bool GetEnterCollision(FixedVec2 center, FixedVec2, FixedVec2 from,
                         FixedVec2& step) const override;
  bool GetLeaveCollision(FixedVec2 center, FixedVec2, FixedVec2 from,
                         FixedVec2& step) const override;

 private:
  bool Contains(FixedVec2 center, FixedVec2 point) const {
    return (center - point).sqr_magnitude() <= radius_ * radius_;
  }

  FixedNum radius_;
};

}  // namespace tz
