/*
 * Prints the number as decimal text with integer arithmetic alone, deciding the sign after
 * rounding.
 */
#include "fixed/fixed_num.h"

namespace tz {

std::string FixedNum::ToString() const {
  constexpr uint64_t kBillion = 1'000'000'000;
  const uint64_t magnitude = wide::Magnitude(raw_);
  const uint64_t fraction = magnitude & 0xffffffff;
  const uint64_t billionths =
      (magnitude >> 32) * kBillion + ((fraction * kBillion + kRawOne / 2) >> 32);

  std::string text = raw_ < 0 && billionths != 0 ? "-" : "";
  text += std::to_string(billionths / kBillion);
  if (billionths % kBillion == 0) return text;

  // The added billion keeps leading zeros: 0.05 gives 1050000000, whose first digit becomes the
  // point, leaving .05.
  std::string places = std::to_string(kBillion + billionths % kBillion);
  places.front() = '.';
  places.erase(places.find_last_not_of('0') + 1);
  return text + places;
}

}  // namespace tz
