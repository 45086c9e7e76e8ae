/*
 * Draws a canvas's list of batches. Draw brings the canvas's own buffers up to the list's version
 * and sets the state the batches share; DrawBatch then chooses the shader variant, clip, stencil
 * and color mask for one batch. After a drawn list the stencil test is off and the color mask
 * open, but blending stays on, and culling and depth writes stay off.
 */
#include "desktop/gl/canvas_drawer.h"

#include <cstddef>

#include "engine/ui/text/glyph_atlas.h"

namespace desktop {
namespace {

using engine::CanvasBatch;
using engine::CanvasVertex;
using engine::Shader;

// A material made for the scene still lends its tint and its way of blending.
Look LookOf(const CanvasBatch& batch) {
  const engine::Material* const material = batch.material.get();
  if (!material) return {&Shader::Get("UI/Default")};
  const Shader& shader = material->shader();
  if (shader.name.starts_with("UI/")) return {&shader, material};
  const bool additive = shader.blend == Shader::Blend::kAdditive;
  return {&Shader::Get(additive ? "UI/Particles/Additive" : "UI/Default"), material};
}

// The stencil counts the masks around a pixel, and a batch draws where the count equals its depth.
// A kEnter batch of depth 1 turns 1 into 2 where it draws, so batches of depth 2 show only there;
// a kLeave batch of depth 2 turns 2 back into 1.
void SetStencil(const CanvasBatch& batch) {
  using enum CanvasBatch::MaskStep;
  if (batch.mask_step == kNone && batch.mask_depth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, batch.mask_depth, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP,
              batch.mask_step == kEnter   ? GL_INCR
              : batch.mask_step == kLeave ? GL_DECR
                                          : GL_KEEP);
}

// Without an array behind them, the instance's attributes are the same for every vertex.
void SetConstantInstance(const Instance& instance) {
  GLuint attribute = Instance::kFirstAttribute;
  for (const engine::Vector4& row : instance.to_world) glVertexAttrib4fv(attribute++, &row.x);
  for (size_t i = 0; i < instance.properties.size(); i += 4) {
    glVertexAttrib4fv(attribute++, &instance.properties[i]);
  }
}

template <class Item>
void Patch(GLenum target, std::span<const Item> items, engine::DrawList::Range range) {
  // Leaves before items[range.begin] is touched, since an empty range may begin past the last
  // item.
  if (range.begin >= range.end) return;
  glBufferSubData(target, static_cast<GLintptr>(range.begin * sizeof(Item)),
                  static_cast<GLsizeiptr>((range.end - range.begin) * sizeof(Item)),
                  &items[range.begin]);
}

}  // namespace

CanvasDrawer::Buffers::Buffers() {
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The vertex array remembers its index buffer, but not the GL_ARRAY_BUFFER binding. So Update
  // binds the vertices again and not the indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  constexpr GLsizei kStride = sizeof(CanvasVertex);
  SetAttribute(0, 3, GL_FLOAT, kStride, offsetof(CanvasVertex, position));
  // Not normalized: a source of 3 reaches the shader as 3.0.
  SetAttribute(1, 1, GL_UNSIGNED_INT, kStride, offsetof(CanvasVertex, source));
  SetAttribute(2, 2, GL_FLOAT, kStride, offsetof(CanvasVertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(CanvasVertex, color));
}

void CanvasDrawer::Buffers::Update(const engine::DrawList& list) {
  // Comes before the version check because the draw calls need this array bound even when nothing
  // has changed.
  glBindVertexArray(array);
  if (version == list.version()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The changed ranges cover one step, so a patch fits only buffers exactly one version behind and
  // of equal size. Buffers at version 4 can be patched to 5, but a list at 6 fills them anew.
  if (version + 1 == list.version() && vertex_count == list.vertices().size() &&
      index_count == list.indices().size()) {
    Patch(GL_ARRAY_BUFFER, list.vertices(), list.changed_vertices());
    Patch(GL_ELEMENT_ARRAY_BUFFER, list.indices(), list.changed_indices());
  } else {
    FillBuffer(GL_ARRAY_BUFFER, list.vertices(), GL_DYNAMIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices(), GL_DYNAMIC_DRAW);
  }
  version = list.version();
  vertex_count = list.vertices().size();
  index_count = list.indices().size();
}

int CanvasDrawer::Draw(engine::Canvas& canvas, const View& view) {
  const engine::DrawList& list = canvas.draw_list();
  if (list.batches().empty()) return 0;
  buffers_[canvas].Update(list);
  // Unit 1 keeps the glyph atlas for the whole list, while unit 0 changes with the batches.
  assets_.Bind(1, engine::GlyphAtlas::Get().texture());
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);

  const engine::Matrix4& to_world = canvas.root_canvas().transform().local_to_world();
  int calls = 0;
  for (const CanvasBatch& batch : list.batches()) calls += DrawBatch(batch, to_world, view);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  return calls;
}

bool CanvasDrawer::DrawBatch(const CanvasBatch& batch, const engine::Matrix4& to_world,
                             const View& view) {
  const Look look = LookOf(batch);
  // The false counts as 0 in Draw's sum of calls.
  if (look.shader->program == Shader::Program::kNone || batch.index_count == 0) return false;

  unsigned variant = kCanvas;
  // A batch showing the texture that is being drawn into goes untextured, as OpenGL leaves reading
  // and writing one texture at once undefined.
  if (batch.texture && batch.texture != view.target) {
    variant |= kTextured;
    assets_.Bind(0, *batch.texture);
  }
  if (batch.clip) variant |= kClipped;
  if (batch.mask_step != CanvasBatch::MaskStep::kNone) variant |= kStencil;
  if (look.Number("_GraySwitch", 0) != 0) variant |= kGray;

  const Program& program = programs_.Use(*look.shader, variant, view);
  if (const auto& clip = batch.clip) {
    glUniform4f(program.clip, clip->x, clip->y, clip->x_max(), clip->y_max());
  }
  SetConstantInstance(Instance(to_world, look));
  SetStencil(batch);
  // A batch that writes no color can still change the stencil, and so shape a mask unseen.
  glColorMask(batch.writes_color, batch.writes_color, batch.writes_color, batch.writes_color);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                 BufferOffset(batch.first_index * sizeof(uint32_t)));
  return true;
}

void CanvasDrawer::DropDestroyed() {
  // A handle tests false once its canvas is destroyed; erasing the entry deletes its buffers.
  std::erase_if(buffers_, [](const auto& entry) { return !entry.first; });
}

}  // namespace desktop
