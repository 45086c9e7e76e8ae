#pragma once

#include <vector>

#include "fixed/fixed_vec2.h"
#include "fixed/fixed_vec3.h"

namespace tz {

// A shape that is followed by distance travelled.
template <class Vec>
class IPath {
 public:
  virtual ~IPath() = default;

  // Distances beyond either end give that end. The tangent is not normalised.
  virtual bool GetPoint(FixedNum length, Vec& point, Vec& tangent) const = 0;
  virtual FixedNum length() const = 0;
};

using IV2Path = IPath<FixedVec2>;
using IV3Path = IPath<FixedVec3>;

// A quintic Bézier curve, followed along the chords between its samples.
template <class Vec>
class BezierPath final : public IPath<Vec> {
 public:
  // The first six anchors are the control points; fewer are an error.
  BezierPath(std::vector<Vec> anchors, int sample_count);

  // Takes `sample_count` + 1 samples. Below 1 there is no chord, and GetPoint answers false.
  void Sample(int sample_count);
  // `t` is clamped to [0, 1].
  Vec Solve(FixedNum t) const;

  bool GetPoint(FixedNum length, Vec& point, Vec& tangent) const override;
  FixedNum length() const override { return distances_.empty() ? 0 : distances_.back(); }
  const std::vector<Vec>& GetPointsList() const { return samples_; }

 private:
  std::vector<Vec> anchors_;
  std::vector<Vec> samples_;
  std::vector<FixedNum> distances_;  // from the first sample to each
};

using BezierV2Path = BezierPath<FixedVec2>;
using BezierV3Path = BezierPath<FixedVec3>;

class StraightV3Path final : public IV3Path {
 public:
  StraightV3Path(const FixedVec3& start, const FixedVec3& end)
      : start_(start), end_(end), length_(FixedVec3::Distance(start, end)) {}

  bool GetPoint(FixedNum length, FixedVec3& point, FixedVec3& tangent) const override;
  FixedNum length() const override { return length_; }

 private:
  FixedVec3 start_;
  FixedVec3 end_;
  FixedNum length_;
};

}  // namespace tz
