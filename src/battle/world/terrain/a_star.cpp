#include "battle/world/terrain/a_star.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/numbers.h"
#include "base/process_state.h"
#include "battle/world/terrain/tz_terrain.h"
#include "battle/world/world_host.h"

namespace tz {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// The budget is checked before each expansion, which looks at up to eight cells.
constexpr size_t kMaxNodes = AStar::kBudget + 8;

struct Node {
  TzVector2 at;
  int32_t id;
  bool closed = false;
  int64_t g = 0;  // cost from the start
  int64_t f = 0;  // g plus the estimate to the end
  const Node* parent = nullptr;
};

// The nodes of one search, one for each cell reached. It never allocates after construction.
class NodePool {
 public:
  NodePool() { nodes_.reserve(kMaxNodes); }

  void ReleaseAll() {
    nodes_.clear();
    by_id_.fill(nullptr);
  }

  // The cell's node, and whether it was made by this call.
  std::pair<Node*, bool> Construct(const MapCell& cell) {
    const int32_t id = TzTerrain::CellXYtoId(cell.x(), cell.y());
    size_t slot = (static_cast<uint32_t>(id) * 2654435761u) >> (32 - kTableBits);
    for (; by_id_[slot]; slot = (slot + 1) % by_id_.size()) {
      if (by_id_[slot]->id == id) return {by_id_[slot], false};
    }
    by_id_[slot] = &nodes_.emplace_back(Node{{cell.x(), cell.y()}, id});
    return {by_id_[slot], true};
  }

 private:
  static constexpr int kTableBits = 11;
  static_assert(kMaxNodes < 1 << kTableBits);

  std::vector<Node> nodes_;
  std::array<Node*, 1 << kTableBits> by_id_{};
};

// Of equally good nodes the one at the earliest position is taken, and a new node gets the position
// vacated last. That order decides between equal paths, so every device must keep it.
class OpenSet {
 public:
  OpenSet() {
    positions_.reserve(kMaxNodes);
    vacated_.reserve(kMaxNodes);
  }

  bool empty() const { return positions_.size() == vacated_.size(); }

  void Clear() {
    positions_.clear();
    vacated_.clear();
  }

  void Add(Node& node) {
    if (vacated_.empty()) return positions_.push_back(&node);
    positions_[vacated_.back()] = &node;
    vacated_.pop_back();
  }

  Node& TakeBest() {
    const auto best = std::ranges::min_element(
        positions_, {}, [](const Node* node) { return node ? node->f : INT64_MAX; });
    Node& node = **best;
    *best = nullptr;
    vacated_.push_back(static_cast<size_t>(best - positions_.begin()));
    return node;
  }

 private:
  std::vector<Node*> positions_;
  std::vector<size_t> vacated_;
};

class Search {
 public:
  // The end's node; null when it is not reached.
  const Node* Run(const MapCell& start, const MapCell& end, bool avoid_cell) {
    nodes_.ReleaseAll();
    open_.Clear();
    open_.Add(*nodes_.Construct(start).first);
    spent_ = 2;  // the start and the end
    const int32_t end_id = TzTerrain::CellXYtoId(end.x(), end.y());
    while (!open_.empty()) {
      if (spent_ >= AStar::kBudget) {
        WorldHost::Get().log("build astar path stop");
        break;
      }
      Node& current = open_.TakeBest();
      if (current.id == end_id) return &current;
      current.closed = true;
      Expand(current, {end.x(), end.y()}, avoid_cell);
    }
    return nullptr;
  }

 private:
  void Expand(const Node& current, TzVector2 end, bool avoid_cell) {
    for (const int dx : {-1, 0, 1}) {
      for (const int dy : {-1, 0, 1}) {
        if (dx == 0 && dy == 0) continue;
        const MapCell* const cell =
            TzTerrain::GetTopCell(base::WrapAdd(current.at.x, dx), base::WrapAdd(current.at.y, dy));
        if (TzTerrain::IsAstarCell(cell, avoid_cell)) Reach(*cell, current, end);
      }
    }
  }

  void Reach(const MapCell& cell, const Node& from, TzVector2 end) {
    ++spent_;
    const auto [node, is_new] = nodes_.Construct(cell);
    if (node->closed) return;
    const int64_t cost = from.g + AStar::Distance(from.at, node->at);
    if (!is_new && cost >= node->g) return;
    node->g = cost;
    node->f = cost + AStar::Distance(node->at, end);
    node->parent = &from;
    if (is_new) open_.Add(*node);
  }

  NodePool nodes_;
  OpenSet open_;
  int spent_ = 0;
};

struct DebugState {
  bool enabled = false;
  AStar::Path path;
};

AStar::Path RetracePath(const Node& end) {
  size_t length = 0;
  for (const Node* node = &end; node->parent; node = node->parent) ++length;
  AStar::Path path(length);
  for (const Node* node = &end; node->parent; node = node->parent) path[--length] = node->at;
  return path;
}

int64_t Gap(int32_t a, int32_t b) { return std::abs(int64_t{a} - b); }

}  // namespace

std::optional<AStar::Path> AStar::ConstructPath(const MapCell& start, const MapCell& end,
                                                bool avoid_cell) {
  const Node* const reached = base::ProcessState<Search>::Get().Run(start, end, avoid_cell);
  if (!reached) return std::nullopt;
  Path path = RetracePath(*reached);
  if (DebugState& debug = base::ProcessState<DebugState>::Get(); debug.enabled) debug.path = path;
  return path;
}

int64_t AStar::Distance(TzVector2 a, TzVector2 b) {
  const int64_t diagonal = std::min(Gap(a.x, b.x), Gap(a.y, b.y));
  const int64_t straight = std::max(Gap(a.x, b.x), Gap(a.y, b.y)) - diagonal;
  return kDiagonalCost * diagonal + kStraightCost * straight;
}

int64_t AStar::Manhattan(TzVector2 a, TzVector2 b) {
  return kStraightCost * (Gap(a.x, b.x) + Gap(a.y, b.y));
}

void AStar::EnableDebug() { base::ProcessState<DebugState>::Get().enabled = true; }

const AStar::Path& AStar::debug_path() { return base::ProcessState<DebugState>::Get().path; }

}  // namespace tz
