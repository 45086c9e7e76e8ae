#include "battle/world/terrain/map_cell.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define TZ_POISON_CELLS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TZ_POISON_CELLS 1
#endif
#endif
#ifdef TZ_POISON_CELLS
#include <sanitizer/asan_interface.h>
#endif

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/world/terrain/tz_terrain.h"
#include "battle/world/terrain/tz_vector.h"

namespace tz {
namespace {

struct CellSize {
  FixedNum value;
};

// Cells of two cache lines each, taken in turn from blocks of 16 KiB, so that the cells of a map
// lie side by side and each starts a line. A block goes back once its last cell is gone; slots are
// not reused before that, as the cells of a map come and go together. Plain statics, not process
// state: a cell may outlive any scope, and they own nothing while no cell lives.
class CellBlocks {
 public:
  static constexpr size_t kSlot = 128;
  static constexpr size_t kBlock = 16 * 1024;

  static void* Take(size_t size) {
    if (size > kSlot) base::Throw("a cell of {} bytes does not fit its slot", size);
    const std::lock_guard lock(mutex_);
    if (!current_ || next_ == kBlock) {
      current_ = new (::operator new (kBlock, std::align_val_t{kBlock})) Header();
      ++blocks_;
      next_ = kSlot;  // after the header's slot
      Poison(reinterpret_cast<char*>(current_) + kSlot, kBlock - kSlot);
    }
    ++current_->live;
    char* const slot = reinterpret_cast<char*>(current_) + std::exchange(next_, next_ + kSlot);
    Unpoison(slot, kSlot);
    return slot;
  }

  static void Give(void* slot) {
    auto* const block =
        reinterpret_cast<Header*>(reinterpret_cast<uintptr_t>(slot) & ~(kBlock - 1));
    const std::lock_guard lock(mutex_);
    Poison(slot, kSlot);
    if (--block->live != 0) return;
    if (block == current_) current_ = nullptr;
    Unpoison(block, kBlock);
    ::operator delete (block, std::align_val_t{kBlock});
    --blocks_;
  }

  static size_t bytes() {
    const std::lock_guard lock(mutex_);
    return blocks_ * kBlock;
  }

 private:
  // Under the address sanitizer a slot is out of bounds while no cell lives in it, so that a stale
  // cell pointer is caught though its block stays.
  static void Poison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef TZ_POISON_CELLS
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
  }
  static void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef TZ_POISON_CELLS
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
  }

  struct Header {
    size_t live = 0;
  };

  static inline std::mutex mutex_;
  static inline Header* current_ = nullptr;
  static inline size_t next_ = 0;
  static inline size_t blocks_ = 0;
};

template <class T>
struct InCellBlocks {
  using value_type = T;

  InCellBlocks() = default;
  template <class U>
  explicit InCellBlocks(const InCellBlocks<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(CellBlocks::Take(count * sizeof(T))); }
  void deallocate(T* memory, size_t) { CellBlocks::Give(memory); }
  template <class U>
  bool operator==(const InCellBlocks<U>&) const {
    return true;
  }
};

}  // namespace

std::shared_ptr<MapCell> MapCell::Make(int32_t x, int32_t y, int32_t z) {
  return std::allocate_shared<MapCell>(InCellBlocks<MapCell>(), x, y, z);
}

size_t MapCell::bytes_in_blocks() { return CellBlocks::bytes(); }

FixedNum MapCell::size() { return base::ProcessState<CellSize>::Get().value; }

void MapCell::set_size(FixedNum size) { base::ProcessState<CellSize>::Get().value = size; }

FixedNum MapCell::SqrDistance(const MapCell& a, const MapCell& b) {
  return (FixedVec2(a.x_, a.y_) - FixedVec2(b.x_, b.y_)).sqr_magnitude();
}

FixedNum MapCell::Distance(const MapCell& a, const MapCell& b) {
  return FixedMath::Sqrt(SqrDistance(a, b));
}

FixedNum MapCell::buildz() const { return FixedNum(z_) + (build_ ? build_->height() : 0); }

std::string MapCell::ToString() const { return TzVector3{x_, y_, z_}.ToString(); }

// The column it was at may be its own, which no longer holds a plain summary of it.
void MapCell::set_x(int32_t x) {
  TzTerrain::Refresh(*this, {std::exchange(x_, x), y_});
  Changed();
}

void MapCell::set_y(int32_t y) {
  TzTerrain::Refresh(*this, {x_, std::exchange(y_, y)});
  Changed();
}

void MapCell::set_z(int32_t z) {
  z_ = z;
  Changed();
}

void MapCell::set_header(MapCellSide header) {
  header_ = header;
  Changed();
}

void MapCell::set_active(bool active) {
  active_ = active;
  Changed();
}

void MapCell::set_build(std::shared_ptr<MapBuild> build) {
  build_ = std::move(build);
  Changed();
}

MapBuild& MapCell::NewBuild() {
  build_ = std::make_shared<MapBuild>();
  build_->set_parent(shared_from_this());
  return *build_;
}

void MapCell::set_types(std::vector<int32_t> types) {
  types_ = std::move(types);
  is_slope_ = std::ranges::count(types_, MapCellType::Slop) != 0;
  Changed();
}

// The terrain looks again at the column at the cell's x and y, if the cell is its top. A cell moved
// off its own column is read afresh by every move there, until it comes back.
void MapCell::Changed() const { TzTerrain::Refresh(*this, {x_, y_}); }

void MapBuild::set_parent(const std::shared_ptr<MapCell>& parent) {
  const std::shared_ptr<MapCell> old = parent_.lock();
  parent_ = parent;
  if (old) old->Changed();
  if (parent) parent->Changed();
}

void MapBuild::set_height(int32_t height) {
  height_ = height;
  if (const std::shared_ptr<MapCell> ground = parent_.lock()) ground->Changed();
}

int32_t MapBuild::z() const { return base::WrapAdd(Ground().z(), 1); }

const MapCell& MapBuild::Ground() const {
  const MapCell* const cell = parent().get();
  if (!cell) base::Throw("the building stands on no cell");
  return *cell;
}

}  // namespace tz
