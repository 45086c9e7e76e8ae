#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/world/terrain/tz_vector.h"

namespace tz {

// A rectangle of the grid's columns. It starts empty.
class CellWindow {
 public:
  CellWindow() = default;

  // Cut to a grid of `size`. A negative half-width leaves it empty.
  CellWindow(TzVector2 center, TzVector2 half_width, TzVector2 size)
      : xs_(Span::Around(center.x, half_width.x, size.x)),
        ys_(Span::Around(center.y, half_width.y, size.y)) {}

  // Calls report(shown, x, y) once for each place that leaves or enters on the way to `next`: first
  // the strips to the sides, then the rows of the columns that stay, hiding before showing.
  template <class Report>
  void ForEachChange(const CellWindow& next, Report report) const {
    const auto walk = [&](bool shown, Span xs, Span ys) {
      if (ys.begin >= ys.end) return;
      for (int x = xs.begin; x < xs.end; ++x) {
        for (int y = ys.begin; y < ys.end; ++y) report(shown, x, y);
      }
    };
    const Span staying = xs_.Within(next.xs_);
    for (const Span xs : xs_.Without(next.xs_)) walk(false, xs, ys_);
    for (const Span xs : next.xs_.Without(xs_)) walk(true, xs, next.ys_);
    for (const Span ys : ys_.Without(next.ys_)) walk(false, staying, ys);
    for (const Span ys : next.ys_.Without(ys_)) walk(true, staying, ys);
  }

 private:
  // From `begin` up to, but without, `end`.
  struct Span {
    static Span Around(int64_t center, int64_t half_width, int size) {
      const auto cut = [&](int64_t at) {
        return static_cast<int>(std::clamp<int64_t>(at, 0, size));
      };
      return half_width < 0 ? Span() : Span{cut(center - half_width), cut(center + half_width + 1)};
    }

    Span Within(Span other) const {
      return {std::max(begin, other.begin), std::min(end, other.end)};
    }

    // What lies below `other` and what lies above it.
    std::array<Span, 2> Without(Span other) const {
      return {Span{begin, std::min(end, other.begin)}, Span{std::max(begin, other.end), end}};
    }

    int begin = 0;
    int end = 0;
  };

  Span xs_;
  Span ys_;
};

}  // namespace tz
