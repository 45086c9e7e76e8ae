/*
 * Keeps GPU copies of the engine's textures and meshes. Of makes a copy on first use and uploads
 * again when the version has moved, so callers should ask at each drawing rather than rely on an
 * earlier upload. A texture that is not a Texture2D gets a framebuffer to be drawn into. Lookups
 * may change the texture or vertex array now bound, so a caller binds its own afterwards.
 */
#include "desktop/gl/gpu_assets.h"

#include <cstddef>

#include "base/error.h"

namespace desktop {
namespace {

using engine::MeshVertex;
using engine::Texture2D;

// Both fill the bound texture.
void UploadAlpha(const Texture2D& texture) {
  // Rows are packed at one byte a pixel; under the default alignment of 4, a row 5 pixels wide
  // would be read as 8 bytes. Rows of four-byte pixels fit either setting, so it can stay at 1.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  // Copies the stored value into all four channels: 128 is read as half-transparent white, already
  // premultiplied.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

// Answers whether every pixel is opaque.
bool UploadRgba(const Texture2D& texture) {
  std::vector<uint8_t> pixels(texture.pixels().begin(), texture.pixels().end());
  bool opaque = true;
  for (uint8_t* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += 4) {
    if (pixel[3] == 255) continue;
    opaque = false;
    // Premultiplies, with 127 added to round to the nearest: a color of 200 at alpha 128 gives
    // (25600 + 127) / 255, or 100.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + 127) / 255);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
  return opaque;
}

void SetSampling(GLuint texture, engine::FilterMode filter_mode,
                 engine::TextureWrapMode wrap_mode) {
  const GLint filter = filter_mode == engine::FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = wrap_mode == engine::TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Only level 0 is uploaded, so the filter must be one without mipmaps; with OpenGL's default the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GpuTarget::GpuTarget(GLuint color, int width, int height) {
  glBindTexture(GL_TEXTURE_2D, color);
  // The null pointer reserves storage without filling it, hence the clear below.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);

  // A texture may be first used in the middle of a drawing.
  GLint in_use = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &in_use);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // glClear obeys these masks, and a canvas batch may have closed them. They are left open.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // The former framebuffer comes back before the throw, so a failure does not redirect the drawing
  // under way.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(in_use));
  if (!complete) base::Throw("cannot draw into a texture of {} by {} pixels", width, height);
}

GpuGeometry::GpuGeometry() {
  // The place in this list is the attribute's number: position 0, normal 1, uv 2, color 3. The
  // shaders' inputs must agree.
  const std::pair<GLint, size_t> sizes_and_offsets[] = {{3, offsetof(MeshVertex, position)},
                                                        {3, offsetof(MeshVertex, normal)},
                                                        {2, offsetof(MeshVertex, uv)},
                                                        {4, offsetof(MeshVertex, color)}};
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  GLuint attribute = 0;
  for (const auto& [size, offset] : sizes_and_offsets) {
    SetAttribute(attribute++, size, GL_FLOAT, sizeof(MeshVertex), offset);
  }
}

void GpuGeometry::Upload(const engine::Geometry& geometry, GLenum usage) {
  // Must come first: the index buffer filled below is the one that belongs to the bound array.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  FillBuffer(GL_ARRAY_BUFFER, geometry.vertices, usage);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, usage);
}

const GpuTexture& GpuAssets::Of(engine::Texture& texture) {
  GpuTexture& copy = textures_[texture];
  // Compares the exact type, so a class derived from Texture2D would take the other branch.
  if (&texture.type() == &Texture2D::StaticType()) {
    const auto& picture = static_cast<const Texture2D&>(texture);
    // The exchange stores the new version and answers the old one, so an unchanged picture is not
    // uploaded again.
    if (std::exchange(copy.version, picture.version()) != picture.version()) {
      glBindTexture(GL_TEXTURE_2D, copy.name);
      if (picture.format() == Texture2D::Format::kAlpha) {
        UploadAlpha(picture);
      } else {
        copy.opaque = UploadRgba(picture);
      }
    }
  } else if (!copy.target) {
    // The target takes copy.name as its color, so what is drawn there can be sampled like a
    // picture.
    copy.target.emplace(copy.name, texture.width(), texture.height());
  }

  const std::pair sampling(texture.filter_mode(), texture.wrap_mode());
  if (std::exchange(copy.sampling, sampling) != sampling) {
    SetSampling(copy.name, sampling.first, sampling.second);
  }
  return copy;
}

void GpuAssets::Bind(GLuint unit, engine::Texture& texture) {
  // The unit is chosen before Of, whose uploads bind textures and would otherwise disturb another
  // unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Of(texture).name);
}

const GpuGeometry& GpuAssets::Of(const engine::Mesh& mesh) {
  GpuGeometry& copy = meshes_[const_cast<engine::Mesh&>(mesh)];
  if (std::exchange(copy.version, mesh.version()) != mesh.version()) {
    copy.Upload(mesh.geometry(), GL_STATIC_DRAW);
  }
  return copy;
}

void GpuAssets::DropDestroyed() {
  // Erasing an entry deletes its OpenGL objects, so the context must be current.
  const auto is_destroyed = [](const auto& entry) { return !entry.first; };
  std::erase_if(textures_, is_destroyed);
  std::erase_if(meshes_, is_destroyed);
}

}  // namespace desktop
