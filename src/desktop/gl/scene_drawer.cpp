/*
 * Draws a camera's view in three steps: collect, sort, draw. Collect turns visible renderers and
 * canvases into items, each with a batch that says what a draw call must have in common, and
 * gathers instance data and loose geometry beside them. Draw sorts the items, uploads the
 * instances in that same order, and gives each run of equal batches to one instanced call or to
 * the canvas drawer. The vectors are refilled on each call, so indices into them hold for one
 * camera only.
 */
#include "desktop/gl/scene_drawer.h"

#include <algorithm>
#include <tuple>

#include "engine/render/render_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/canvas_system.h"

namespace desktop {
namespace {

using engine::Shader;

// A negative determinant means the matrix turns triangles inside out. A scale of (-1, 1, 1) gives
// -1 here.
bool IsMirrored(const engine::Matrix4& m) {
  return engine::Dot(engine::Cross(m[0], m[1]), engine::Vector3(m[2])) < 0;
}

void SetInstanceAttributes(size_t first_instance) {
  for (GLuint i = 0; i < Instance::kMatrixRows + Instance::kPropertyVectors; ++i) {
    // The offset selects the first instance, because OpenGL ES 3.0 draw calls have no parameter
    // for it. The rows and property vectors are read as ten vec4 in a row, so the layout of
    // Instance must match.
    const size_t offset = first_instance * sizeof(Instance) + i * 4 * sizeof(float);
    SetAttribute(Instance::kFirstAttribute + i, 4, GL_FLOAT, sizeof(Instance), offset);
    glVertexAttribDivisor(Instance::kFirstAttribute + i, 1);
  }
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

int SceneDrawer::Draw(const engine::Camera& camera, const View& view) {
  Collect(camera, view);
  // Solid items are grouped by batch to save calls. See-through ones go by order, then farthest
  // first, which is why the two distances are swapped. The ids settle ties, since this sort is not
  // stable.
  std::ranges::sort(items_, [](const Item& a, const Item& b) {
    if (a.batch.see_through != b.batch.see_through) return b.batch.see_through;
    if (!a.batch.see_through) return std::tie(a.batch, a.id) < std::tie(b.batch, b.id);
    return std::tie(a.order, b.distance, a.id, a.instance) <
           std::tie(b.order, a.distance, b.id, b.instance);
  });

  // Canvases get a blank instance so that an item's index is also its place in the buffer, as
  // DrawBatch expects.
  sorted_instances_.clear();
  for (const Item& item : items_) {
    sorted_instances_.push_back(item.batch.canvas ? Instance() : instances_[item.instance]);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  FillBuffer(GL_ARRAY_BUFFER, sorted_instances_, GL_STREAM_DRAW);
  if (!geometry_.indices.empty()) gpu_geometry_.Upload(geometry_, GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  int calls = 0;
  // Batches A, A, B give the ranges (0, 2) and (2, 1). See-through items with equal batches share
  // a call only if the sort left them side by side.
  for (size_t first = 0, end = 0; first < items_.size(); first = end) {
    const Batch& batch = items_[first].batch;
    while (end < items_.size() && items_[end].batch == batch) ++end;
    if (batch.canvas) {
      calls += canvases_.Draw(*batch.canvas, view);
    } else {
      DrawBatch(batch, first, end - first, view);
      ++calls;
    }
  }
  return calls;
}

void SceneDrawer::Collect(const engine::Camera& camera, const View& view) {
  items_.clear();
  instances_.clear();
  geometry_.Clear();

  const engine::Frustum frustum(view.world_to_clip);
  const engine::Matrix4 world_to_camera = camera.world_to_camera();
  const auto distance_to = [&](engine::Vector3 point) {
    // The camera looks along its negative z, so a point at z = -5 is 5 away. NaN becomes 0 because
    // the sort needs comparable distances.
    const float distance = -engine::MultiplyPoint(world_to_camera, point).z;
    return std::isnan(distance) ? 0 : distance;
  };

  for (const engine::Renderer* const renderer : engine::RenderLoop::Get().renderers()) {
    if (!renderer->shared_material() || !camera.SeesLayer(renderer->game_object().layer()))
      continue;
    const engine::BoundingSphere bounds = renderer->bounds();
    if (frustum.Touches(bounds)) AddRenderer(*renderer, camera, view, distance_to(bounds.center));
  }

  // The canvases of one root are equally far, and keep the order they are listed in.
  int64_t place = 0;
  for (engine::Canvas* const canvas : engine::CanvasSystem::Get().drawn_canvases()) {
    if (!canvas->IsDrawnBy(camera)) continue;
    items_.push_back({.batch = {.see_through = true, .canvas = canvas},
                      .order = {canvas->sorting_layer_id(), canvas->sorting_order()},
                      .distance = distance_to(canvas->root_canvas().transform().position()),
                      .id = place++});
  }
}

void SceneDrawer::AddRenderer(const engine::Renderer& renderer, const engine::Camera& camera,
                              const View& view, float distance) {
  const engine::Material& material = *renderer.shared_material();
  const Look look{&material.shader(), &material, &renderer.property_block()};
  if (look.shader->program == Shader::Program::kNone) return;

  Batch batch{.shader = look.shader, .mesh = renderer.drawn_mesh()};
  engine::Matrix4 to_world;
  if (batch.mesh) {
    to_world = renderer.transform().local_to_world();
    batch.index_count = batch.mesh->triangles().size();
  } else {
    // Renderers without a mesh append to one shared geometry. If it held 36 indices and 6 are
    // added, the range starts at 36 and counts 6.
    batch.first_index = geometry_.indices.size();
    renderer.AppendGeometry(camera, geometry_);
    batch.index_count = geometry_.indices.size() - batch.first_index;
  }
  if (batch.index_count == 0) return;

  const auto texture = [&](engine::PropertyId id) {
    engine::Texture* const found = look.Texture(id);
    // Reading a texture while drawing into it is undefined in OpenGL, so the target counts as no
    // texture.
    return found == view.target ? nullptr : found;
  };
  batch.texture = texture("_MainTex");
  batch.reflection = texture("_Ref");
  if (batch.texture) batch.variant |= kTextured;
  if (batch.reflection) batch.variant |= kReflecting;
  if (look.Number("_MaskRange", 0) != 0) batch.variant |= kClipped;
  if (look.Number("_GraySwitch", 0) != 0) batch.variant |= kGray;
  // Mirroring and inverted culling each flip the winding, and together they cancel out: clockwise
  // if both or neither apply.
  batch.clockwise = IsMirrored(to_world) == camera.invert_culling();
  const float opaque = look.shader->opaque_alpha;
  // An alpha the shader does not declare counts as 1. A solid shader still lands here if faded or
  // given a texture that is not opaque.
  batch.see_through = look.shader->blend != Shader::Blend::kSolid ||
                      look.Number("_MainAlpha", 1) < opaque || look.Number("_Alpha", 1) < opaque ||
                      (batch.texture && !assets_.Of(*batch.texture).opaque);

  Item item{batch, {0, renderer.sorting_order()}, distance, renderer.id(), instances_.size()};
  instances_.emplace_back(to_world, look);
  items_.push_back(item);

  // After the model itself, whose depth then keeps the outline from showing through it.
  if (look.Number("_OutLine", 0) > 0) {
    // This also sorts after the model among solid items: kOutline is 16, and the switches set
    // above add up to 15 at most.
    item.batch.variant = kOutline;
    item.instance = instances_.size();
    instances_.emplace_back(to_world, look);
    items_.push_back(item);
  }
}

void SceneDrawer::DrawBatch(const Batch& batch, size_t first_instance, size_t count,
                            const View& view) {
  if (batch.texture) assets_.Bind(0, *batch.texture);
  if (batch.reflection) assets_.Bind(1, *batch.reflection);
  const Program& program = programs_.Use(*batch.shader, batch.variant, view);
  if (batch.mesh) glUniform3fv(program.center, 1, &batch.mesh->bounds().center.x);

  // Depth writing follows the shader's blend, not see_through, so a faded solid shader blends and
  // still writes depth.
  const bool solid = batch.shader->blend == Shader::Blend::kSolid;
  Switch(GL_BLEND, batch.see_through);
  Switch(GL_CULL_FACE, solid && batch.mesh);
  glDepthMask(solid);
  glFrontFace(batch.clockwise ? GL_CW : GL_CCW);
  // Culling the front faces leaves only the far side of an outline's mesh.
  glCullFace(batch.variant & kOutline ? GL_FRONT : GL_BACK);

  glBindVertexArray(batch.mesh ? assets_.Of(*batch.mesh).array : gpu_geometry_.array);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  SetInstanceAttributes(first_instance);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                          BufferOffset(batch.first_index * sizeof(uint32_t)),
                          static_cast<GLsizei>(count));
}

}  // namespace desktop
