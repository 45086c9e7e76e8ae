/*
 * Keeps one size for all borders in process state and prints a border's position and side bits: UP
 * and RIGHT together give 9.
 */
#include "battle/world/terrain/map_border.h"

#include <fmt/core.h>

#include "base/process_state.h"

namespace tz {
namespace {

struct BorderSize {
  FixedNum value;
};

}  // namespace

FixedNum MapBorder::size() { return base::ProcessState<BorderSize>::Get().value; }

void MapBorder::set_size(FixedNum size) { base::ProcessState<BorderSize>::Get().value = size; }

std::string MapBorder::ToString() const { return fmt::format("({},{}) {}", x, y, surround); }

}  // namespace tz
