#include "battle/world/terrain/map_cell.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/world/terrain/tz_vector.h"

namespace tz {
namespace {

struct CellSize {
  FixedNum value;
};

}  // namespace

FixedNum MapCell::size() { return base::ProcessState<CellSize>::Get().value; }

void MapCell::set_size(FixedNum size) { base::ProcessState<CellSize>::Get().value = size; }

FixedNum MapCell::SqrDistance(const MapCell& a, const MapCell& b) {
  return (FixedVec2(a.x, a.y) - FixedVec2(b.x, b.y)).sqr_magnitude();
}

FixedNum MapCell::Distance(const MapCell& a, const MapCell& b) {
  return FixedMath::Sqrt(SqrDistance(a, b));
}

FixedNum MapCell::buildz() const { return FixedNum(z) + (build ? build->height : 0); }

std::string MapCell::ToString() const { return TzVector3{x, y, z}.ToString(); }

MapBuild& MapCell::NewBuild() {
  build = std::make_shared<MapBuild>();
  build->set_parent(shared_from_this());
  return *build;
}

void MapCell::set_types(std::vector<int32_t> types) {
  types_ = std::move(types);
  is_slope_ = std::ranges::count(types_, MapCellType::Slop) != 0;
}

int32_t MapBuild::z() const { return base::WrapAdd(Ground().z, 1); }

const MapCell& MapBuild::Ground() const {
  const MapCell* const cell = parent().get();
  if (!cell) base::Throw("the building stands on no cell");
  return *cell;
}

}  // namespace tz
