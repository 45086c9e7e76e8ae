/*
 * Runs the canvas update as a fixed sequence: fit the enabled canvases, rebuild dirty graphics,
 * refill a full glyph atlas, then list, sort and update what is drawn. The draw lists come last
 * because they copy finished meshes. Canvases add and remove themselves, which marks the list of
 * drawn ones stale, and graphics queue up in dirty_ until the next rebuild.
 */
#include "engine/ui/canvas/canvas_system.h"

#include <algorithm>
#include <tuple>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

// Building a mesh may dirty others. What is still dirty after this many rounds waits a frame.
constexpr int kMaxRounds = 4;

int DepthOf(const Transform& transform) {
  const Handle<Transform> parent = transform.parent();
  return parent ? DepthOf(*parent) + 1 : 0;
}

// Depth first, with older roots before newer ones.
bool ComesBefore(const Transform* a, const Transform* b) {
  // The deeper transform first climbs to the depth of the other. If they meet there, one is an
  // ancestor of the other, and the ancestor comes first.
  const int deeper = DepthOf(*a) - DepthOf(*b);
  for (int i = deeper; i > 0; --i) a = a->parent().get();
  for (int i = deeper; i < 0; ++i) b = b->parent().get();
  if (a == b) return deeper < 0;
  // Both climb in step until they share a parent or are both roots.
  while (a->parent() != b->parent()) {
    a = a->parent().get();
    b = b->parent().get();
  }
  if (!a->parent()) return a->game_object().id() < b->game_object().id();
  return a->sibling_index() < b->sibling_index();
}

auto SortKey(const Canvas& canvas) {
  const Handle<Camera> camera = canvas.event_camera();
  // NaN compares false with everything and would break the strict ordering that the sort relies
  // on.
  const float depth = camera && !std::isnan(camera->depth()) ? camera->depth() : 0;
  // False sorts before true, so overlays land after the canvases of cameras.
  return std::tuple(canvas.is_overlay(), depth, canvas.sorting_layer_id(), canvas.sorting_order());
}

bool IsDrawnBefore(const Canvas* a, const Canvas* b) {
  const auto first = SortKey(*a);
  const auto second = SortKey(*b);
  return first != second ? first < second : ComesBefore(&a->transform(), &b->transform());
}

// A canvas that is switched off hides the canvases below it too.
bool IsHidden(const Canvas& canvas) {
  for (Handle<Transform> above = canvas.transform().parent(); above; above = above->parent()) {
    const Handle<Canvas> outer = above->GetComponent<Canvas>();
    if (outer && !outer->enabled()) return true;
  }
  return false;
}

}  // namespace

CanvasSystem& CanvasSystem::Get() { return base::ProcessState<CanvasSystem>::Get(); }

CanvasSystem::CanvasSystem() : hook_(FramePhase::kCanvases, [this] { Update(); }) {}

void CanvasSystem::Add(Canvas& canvas) {
  enabled_.push_back(&canvas);
  InvalidateCanvases();
}

void CanvasSystem::Remove(Canvas& canvas) {
  std::erase(enabled_, &canvas);
  std::erase(drawn_, &canvas);
  InvalidateCanvases();
}

void CanvasSystem::Update() {
  // A call from inside a running update returns here and leaves the work to the outer one.
  if (std::exchange(updating_, true)) return;
  Guarded([this] {
    // An index stays usable if enabled_ grows during the loop; an iterator might not.
    for (size_t i = 0; i < enabled_.size(); ++i) enabled_[i]->Fit();
    RebuildGraphics();
    RefillGlyphAtlas();

    // Nothing calls out from here on.
    if (!std::exchange(canvases_valid_, true)) ListDrawnCanvases();
    // The order is checked at each update, so a new camera depth or sorting order counts even when
    // the list itself is still valid.
    if (!std::ranges::is_sorted(drawn_, IsDrawnBefore)) {
      std::ranges::sort(drawn_, IsDrawnBefore);
      ++revision_;
    }
    for (Canvas* const canvas : drawn_) revision_ += canvas->draw_list().Update();
  });
  updating_ = false;
}

void CanvasSystem::RebuildGraphics() {
  for (int round = 0; round < kMaxRounds; ++round) {
    Layout::RebuildDirty();
    if (dirty_.empty()) return;
    // Graphics that become dirty during the loop go into the other vector and wait for the next
    // round, so the one being walked does not change. Layout runs again before that round.
    rebuilding_.swap(dirty_);
    for (const Handle<Graphic>& graphic : rebuilding_) {
      if (!graphic) continue;
      if (graphic->dirt_ & Graphic::kMesh) ++meshes_built_;
      Guarded([&] { graphic->Rebuild(); });
    }
    rebuilding_.clear();
  }
}

// An atlas that has run full starts afresh with the glyphs that are showing.
void CanvasSystem::RefillGlyphAtlas() {
  GlyphAtlas* const atlas = base::ProcessState<GlyphAtlas>::IfCreated();
  // StartOver gets false on the first pass and true on later ones. The loop ends when the atlas is
  // no longer full after a rebuild, or when StartOver declines.
  for (bool again = false; atlas && atlas->full() && atlas->StartOver(again); again = true) {
    for (const Handle<Text>& text : FindObjectsOfType<Text>()) {
      text->MarkDirty(Graphic::kMesh);
      text->MarkDirty(Graphic::kMaterial);
    }
    RebuildGraphics();
  }
}

void CanvasSystem::ListDrawnCanvases() {
  drawn_.clear();
  for (Canvas* const canvas : enabled_) {
    // Clearing also detaches the graphics and leaves the list invalid, so a canvas that is drawn
    // gets laid out afresh in Update.
    canvas->draw_list().Clear();
    if (&canvas->sorting_canvas() == canvas && !IsHidden(*canvas)) drawn_.push_back(canvas);
  }
  ++revision_;
}

}  // namespace engine
