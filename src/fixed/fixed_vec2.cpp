#include "fixed/fixed_vec2.h"

namespace tz {
namespace {

// Judged on the unrounded products: normalising would leave a few steps of error.
bool ArePerpendicular(FixedVec2 a, FixedVec2 b) {
  const wide::Product along_x = wide::Native::Multiply(a.x.raw(), b.x.raw());
  const wide::Product along_y = wide::Native::Multiply(a.y.raw(), b.y.raw());
  const uint64_t carry = along_x.low != 0;
  return along_x.low + along_y.low == 0 && along_x.high + along_y.high + carry == 0;
}

}  // namespace

FixedNum FixedVec2::Angle(FixedVec2 a, FixedVec2 b) {
  if (ArePerpendicular(a, b)) return 90;
  return FixedMath::Acos(Dot(a.normalized(), b.normalized())) * 180 / FixedMath::kPi;
}

std::string FixedVec2::ToString() const { return "(" + x.ToString() + ", " + y.ToString() + ")"; }

}  // namespace tz
