/*
 * Answers the point and direction at a travelled length along a curve or a straight line. The
 * curve is sampled once into points with running distances, and GetPoint then searches those
 * distances and interpolates.
 */
#include "battle/world/geometry/paths.h"

#include <algorithm>

#include "base/error.h"

namespace tz {

template <class Vec>
BezierPath<Vec>::BezierPath(std::vector<Vec> anchors, int sample_count)
    : anchors_(std::move(anchors)) {
  // Solve reads anchors 0 to 5, so further ones are accepted but have no effect.
  if (anchors_.size() < 6) base::Throw("a Bézier path needs 6 anchors, not {}", anchors_.size());
  Sample(sample_count);
}

template <class Vec>
void BezierPath<Vec>::Sample(int sample_count) {
  samples_.clear();
  distances_.clear();
  // Through single precision, so the last sample may fall just short of the end.
  const auto step = FixedNum::FromFloat(1.0f / static_cast<float>(std::max(sample_count, 1)));
  // Runs to sample_count inclusive: 4 gives five samples at steps of 0.25. A count of 0 leaves one
  // sample and a negative count none, and GetPoint then answers false.
  for (int64_t i = 0; i <= sample_count; ++i) {
    const Vec sample = Solve(step * static_cast<int32_t>(i));
    distances_.push_back(i == 0 ? 0 : length() + Vec::Distance(samples_.back(), sample));
    samples_.push_back(sample);
  }
}

// Every product drops low bits, so the order of the factors is part of the result.
template <class Vec>
Vec BezierPath<Vec>::Solve(FixedNum t) const {
  t = FixedMath::Clamp(t, 0, 1);
  const FixedNum u = 1 - t;
  Vec sum = anchors_[0] * FixedMath::Pow(u, 5);
  sum += 5 * anchors_[1] * t * FixedMath::Pow(u, 4);
  sum += 10 * anchors_[2] * t * t * FixedMath::Pow(u, 3);
  sum += 10 * anchors_[3] * FixedMath::Pow(t, 3) * u * u;
  sum += 5 * anchors_[4] * FixedMath::Pow(t, 4) * u;
  sum += anchors_[5] * FixedMath::Pow(t, 5);
  return sum;
}

template <class Vec>
bool BezierPath<Vec>::GetPoint(FixedNum length, Vec& point, Vec& tangent) const {
  point = tangent = {};
  if (samples_.size() < 2) return false;
  const auto reached =
      static_cast<size_t>(std::ranges::lower_bound(distances_, length) - distances_.begin());
  // With distances 0, 2, 5, a length of 3 finds entry 2 and lands a third of the way from sample 1
  // to sample 2. Length 0 finds entry 0 and 6 runs past the last; both are clamped to a real pair,
  // so the tangent is still set.
  const size_t end = std::clamp<size_t>(reached, 1, samples_.size() - 1);
  tangent = samples_[end] - samples_[end - 1];
  if (reached != end) {
    point = reached == 0 ? samples_.front() : samples_.back();
  } else {
    // Never 0: the search guarantees that the previous distance is below the length and this one
    // is not.
    const FixedNum chord = distances_[end] - distances_[end - 1];
    point = samples_[end - 1] + tangent * (length - distances_[end - 1]) / chord;
  }
  return true;
}

// The bodies live in this file, so another vector type needs its own line here.
template class BezierPath<FixedVec2>;
template class BezierPath<FixedVec3>;

bool StraightV3Path::GetPoint(FixedNum length, FixedVec3& point, FixedVec3& tangent) const {
  // The whole span, not a unit vector.
  tangent = end_ - start_;
  if (length <= 0) {
    point = start_;
  } else {
    point = length >= length_ ? end_ : start_ + tangent.normalized() * length;
  }
  return true;
}

}  // namespace tz
