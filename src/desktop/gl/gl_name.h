#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace desktop {

// Owns one OpenGL object. The context must outlast it.
template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { kGenerate(1, &name_); }
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~GlName() { kDelete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Feeds an attribute of the bound vertex array from the bound buffer. Bytes read as 0 to 1.
inline void SetAttribute(GLuint attribute, GLint size, GLenum type, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, stride,
                        BufferOffset(offset));
}

template <class Items>
void FillBuffer(GLenum target, const Items& items, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(),
               usage);
}

}  // namespace desktop
