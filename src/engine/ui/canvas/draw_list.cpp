/*
 * Flattens the graphics below a canvas into one vertex buffer, one index buffer and a run of
 * batches. Collect walks the tree in drawing order, AddSlot reserves room and picks the batch, and
 * Write fills the slot. A changed graphic is later written again in place; if it no longer fits,
 * the entire list is rebuilt. Mask rectangles are kept apart as scopes, so a moved mask updates
 * the clips of the batches without touching vertices.
 */
#include "engine/ui/canvas/draw_list.h"

#include <algorithm>

#include "engine/object/type.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

using MaskStep = CanvasBatch::MaskStep;
using Source = CanvasVertex::Source;

Source SourceOf(const Handle<Texture>& texture) {
  if (!texture) return Source::kWhite;
  return GlyphAtlas::IsTexture(*texture) ? Source::kGlyphs : Source::kTexture;
}

// A mesh that has outgrown its room once is likely to again.
size_t RoomFor(size_t needed, size_t room) {
  // With room 80, a need of 100 gets 200, while a first need of 100 gets just 100. Room shrinks
  // when less than an eighth is used: a need of 20 in 200 gets 40, but 30 keeps the 200.
  if (needed > room) return room == 0 ? needed : needed * 2;
  return needed * 8 < room ? needed * 2 : room;
}

Rect Overlap(Rect a, Rect b) {
  // Rectangles that do not meet give size zero, not a negative one: spans 0 to 10 and 20 to 30
  // give 20 to 20.
  const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  return Rect::MinMax(min, {std::max(min.x, std::min(a.x_max(), b.x_max())),
                            std::max(min.y, std::min(a.y_max(), b.y_max()))});
}

}  // namespace

void DrawList::Range::Include(size_t from, size_t to) {
  // An empty range takes `from` as it is, since its begin of 0 would otherwise stretch the range
  // to the start of the buffer. Adding 40 to 60 and then 10 to 20 gives 10 to 60.
  begin = begin == end ? from : std::min(begin, from);
  end = std::max(end, to);
}

void DrawList::Patch(Graphic& graphic) {
  // Slot numbers mean something only while the layout is valid; a rebuild writes each graphic
  // anyway.
  if (valid_) patched_slots_.push_back(graphic.slot_);
}

bool DrawList::Update() {
  if (valid_ && clips_valid_ && patched_slots_.empty()) return false;
  // Must come before any Write, which puts vertices into this space.
  world_to_root_ = WorldToLocal(canvas_.root_canvas().transform());
  if (!valid_ || !patched_slots_.empty()) {
    ++version_;
    // The ranges describe the latest buffer change alone. A moved mask changes neither them nor
    // the version.
    changed_vertices_ = changed_indices_ = {};
  }
  // After the first failure the remaining writes are skipped, because Rebuild repeats them.
  for (const size_t slot : patched_slots_) valid_ = valid_ && Write(slots_[slot]);
  patched_slots_.clear();
  if (!valid_) Rebuild();
  // A rebuild clears clips_valid_ too, so only a plain patch with unmoved masks ends here.
  if (clips_valid_) return false;
  UpdateClips();
  return true;
}

void DrawList::Clear() {
  for (const Slot& slot : slots_) {
    // The graphic may have joined another list since, and that link must stay.
    if (slot.graphic && slot.graphic->draw_list_ == this) slot.graphic->draw_list_ = nullptr;
  }
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  slots_.clear();
  scopes_.clear();
  batch_scopes_.clear();
  patched_slots_.clear();
  valid_ = clips_valid_ = false;
}

void DrawList::Rebuild() {
  Clear();
  Collect(canvas_.transform(), kUnmasked);
  valid_ = true;
}

void DrawList::Collect(const Transform& transform, int scope) {
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  for (Component* const component : transform.game_object().components()) {
    const Type& type = component->type();
    // The subtree of a nested canvas that is off or overrides sorting stays out of this list.
    // Other nested canvases are walked like ordinary objects.
    if (&type == &Canvas::StaticType() && component != &canvas_) {
      if (!component->enabled() || static_cast<Canvas*>(component)->override_sorting()) return;
    }
    if (!component->active_and_enabled()) continue;
    if (type.IsA(Mask::StaticType())) mask = static_cast<Mask*>(component);
    if (!type.IsA(Graphic::StaticType())) continue;
    if (graphic) AddSlot(*graphic, scope, {});
    graphic = static_cast<Graphic*>(component);
  }

  // Only the object's last graphic is still to be added: it is the one a mask uses.
  const bool stencils = mask && mask->uses_graphic() && graphic;
  CanvasBatch own;
  if (stencils) {
    own.mask_step = MaskStep::kEnter;
    own.writes_color = mask->show_mask_graphic();
  }
  if (graphic) AddSlot(*graphic, scope, own);
  // Taken before the children add theirs, so that the batch which enters the mask can be found
  // again below.
  const size_t batch_count = batches_.size();

  int inner = scope;
  if (mask) {
    inner = static_cast<int>(scopes_.size());
    // A mask either stencils, one level deeper, or clips by its rectangle at the same depth.
    scopes_.push_back({mask, scope, StencilDepth(scope) + (stencils ? 1 : 0), !stencils});
  }
  for (const Transform* const child : transform.children()) {
    if (child->game_object().active_in_hierarchy()) Collect(*child, inner);
  }

  if (stencils) {
    // The copy draws the same indices a second time. For an outermost mask, entering at depth 0
    // raises the stencil to 1, the children pass at 1, and leaving at 1 brings it back to 0.
    CanvasBatch leave = batches_[batch_count - 1];
    leave.mask_step = MaskStep::kLeave;
    leave.mask_depth = StencilDepth(inner);
    leave.writes_color = false;
    batches_.push_back(std::move(leave));
    batch_scopes_.push_back(scope);
  }
}

int DrawList::StencilDepth(int scope) const {
  return scope == kUnmasked ? 0 : scopes_[scope].stencil_depth;
}

void DrawList::AddSlot(Graphic& graphic, int scope, CanvasBatch batch) {
  batch.material = graphic.drawn_material_;
  if (SourceOf(graphic.drawn_texture_) == Source::kTexture) batch.texture = graphic.drawn_texture_;
  batch.mask_depth = StencilDepth(scope);
  batch.first_index = indices_.size();

  const auto joins = [&](const CanvasBatch& last) {
    // A missing texture suits any other, so a sprite, a label and the same sprite again can share
    // a batch. Mask steps never join, as each needs its own stencil state.
    return batch_scopes_.back() == scope && last.material == batch.material &&
           last.mask_step == MaskStep::kNone && batch.mask_step == MaskStep::kNone &&
           (!last.texture || !batch.texture || last.texture == batch.texture);
  };
  if (batches_.empty() || !joins(batches_.back())) {
    batches_.push_back(std::move(batch));
    batch_scopes_.push_back(scope);
  } else if (batch.texture) {
    // A batch begun by a label or plain rectangle takes the texture of the first sprite that
    // joins.
    batches_.back().texture = batch.texture;
  }

  graphic.draw_list_ = this;
  graphic.slot_ = slots_.size();
  // The room is remembered on the graphic, so it carries over from one layout to the next.
  graphic.vertex_room_ = RoomFor(graphic.mesh_.vertices().size(), graphic.vertex_room_);
  graphic.index_room_ = RoomFor(graphic.mesh_.indices().size(), graphic.index_room_);
  slots_.push_back({graphic, scope, batches_.size() - 1, vertices_.size(), graphic.vertex_room_,
                    indices_.size(), graphic.index_room_});
  vertices_.resize(vertices_.size() + graphic.vertex_room_);
  indices_.resize(indices_.size() + graphic.index_room_);
  // Counts the reserved room, not the indices in use, which keeps the batch contiguous and lets a
  // patch leave it alone.
  batches_.back().index_count += graphic.index_room_;
  Write(slots_.back());
}

// False when the graphic no longer suits its slot or its batch.
bool DrawList::Write(const Slot& slot) {
  const Graphic& graphic = *slot.graphic;
  const UiMesh& mesh = graphic.mesh_;
  const CanvasBatch& batch = batches_[slot.batch];
  const Source source = SourceOf(graphic.drawn_texture_);
  // A graphic that now shows glyphs or plain white still suits the batch, because its vertices
  // name their own source.
  if (mesh.vertices().size() > slot.vertex_room || mesh.indices().size() > slot.index_room ||
      batch.material != graphic.drawn_material_ ||
      (source == Source::kTexture && batch.texture != graphic.drawn_texture_)) {
    return false;
  }

  const Matrix4 to_root = world_to_root_ * graphic.transform().local_to_world();
  const Color32 tint = Color32::From(graphic.tint_ * kWhite.WithAlpha(graphic.inherited_alpha_));
  CanvasVertex* vertex = vertices_.data() + slot.first_vertex;
  for (const UiVertex& local : mesh.vertices()) {
    *vertex++ = {MultiplyPoint(to_root, local.position), local.color * tint, local.uv, source};
  }

  // Spare room holds triangles of no area.
  const auto first = static_cast<uint32_t>(slot.first_vertex);
  uint32_t* index = indices_.data() + slot.first_index;
  // Mesh indices count from the graphic's own first vertex: index 2 in a slot that starts at
  // vertex 100 becomes 102.
  for (const uint16_t local : mesh.indices()) *index++ = first + local;
  std::fill_n(index, slot.index_room - mesh.indices().size(), first);

  // The full room is reported, since a mesh that shrank has also overwritten its spare indices.
  changed_vertices_.Include(slot.first_vertex, slot.first_vertex + slot.vertex_room);
  changed_indices_.Include(slot.first_index, slot.first_index + slot.index_room);
  return true;
}

void DrawList::UpdateClips() {
  const auto clip_of = [this](int scope) {
    return scope == kUnmasked ? std::nullopt : scopes_[scope].clip;
  };
  for (Scope& scope : scopes_) {
    // Collect adds an outer scope before those inside it, so the outer clip is already up to date
    // here. A stencil mask or a destroyed one passes it on unchanged.
    scope.clip = clip_of(scope.outer);
    if (!scope.clips || !scope.mask) continue;
    const RectTransform& area = scope.mask->rect_transform();
    area.local_to_world();  // only a pose that has been read reports its next move
    const Rect own = BoundsIn(canvas_.root_canvas().transform(), area);
    scope.clip = scope.clip ? Overlap(*scope.clip, own) : own;
  }
  for (size_t i = 0; i < batches_.size(); ++i) batches_[i].clip = clip_of(batch_scopes_[i]);
  clips_valid_ = true;
}

bool DrawList::PassesMasks(size_t index, Vector2 screen_point, const Handle<Camera>& camera) const {
  // Stencil masks are tested by their rectangle too. A mask's own graphic lies in the outer scope,
  // so its own mask does not test it.
  for (int scope = slots_[index].scope; scope != kUnmasked; scope = scopes_[scope].outer) {
    const Handle<Mask>& mask = scopes_[scope].mask;
    if (mask && !ContainsScreenPoint(mask->rect_transform(), screen_point, camera)) return false;
  }
  return true;
}

}  // namespace engine
