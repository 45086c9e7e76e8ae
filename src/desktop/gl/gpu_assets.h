#pragma once

#include <optional>
#include <unordered_map>

#include "desktop/gl/gl_name.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace desktop {

// Something to draw into: a colour texture with a depth and stencil buffer. Starts transparent.
struct GpuTarget {
  GpuTarget(GLuint color, int width, int height);

  GlFramebuffer framebuffer;
  GlRenderbuffer depth;
};

// Its pixels have their alpha multiplied in.
struct GpuTexture {
  GlTexture name;
  uint32_t version = 0;
  bool opaque = false;
  std::optional<std::pair<engine::FilterMode, engine::TextureWrapMode>> sampling;
  std::optional<GpuTarget> target;  // of a render texture
};

struct GpuGeometry {
  GpuGeometry();

  void Upload(const engine::Geometry& geometry, GLenum usage);

  GlVertexArray array;
  GlBuffer vertices;
  GlBuffer indices;
  uint32_t version = 0;
};

// The graphics card's copies of textures and meshes: made on first use, brought up to date on each.
class GpuAssets {
 public:
  const GpuTexture& Of(engine::Texture& texture);
  const GpuGeometry& Of(const engine::Mesh& mesh);
  void Bind(GLuint unit, engine::Texture& texture);

  void DropDestroyed();

 private:
  std::unordered_map<engine::Handle<engine::Texture>, GpuTexture> textures_;
  std::unordered_map<engine::Handle<engine::Mesh>, GpuGeometry> meshes_;
};

}  // namespace desktop
