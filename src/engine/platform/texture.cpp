/*
 * Wraps an OpenGL texture that takes bitmaps and can also be drawn into. While Gpu::holding is
 * set, writes and deletions are handed to it instead of being carried out here. Either way a write
 * changes `contents` at once.
 */
#include "engine/platform/texture.h"

#include <GLES2/gl2.h>

#include "engine/platform/gpu.h"

namespace engine {
namespace {

// Shared by all textures and never reset, so each write gets a number of its own.
std::uint64_t writes = 0;

}  // namespace

GpuTexture::GpuTexture(glm::ivec2 size) : GpuTexture(size, nullptr) {}

GpuTexture::GpuTexture(const Bitmap& bitmap) : GpuTexture(bitmap.size, bitmap.pixels.data()) {}

GpuTexture::GpuTexture(glm::ivec2 size, const void* pixels) : size(size) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // OpenGL ES 2 can sample sides that are not powers of two only without mipmaps and with clamped
  // edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // OpenGL may give a deleted texture's name to a new one; the counter keeps their values apart.
  contents = (static_cast<std::uint64_t>(name) << 32U) ^ ++writes;
}

GpuTexture::~GpuTexture() {
  // A held frame may still draw with it.
  if (Gpu::holding != nullptr) {
    Gpu::holding->HoldDeletion(name, framebuffer);
    return;
  }
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &name);
}

void GpuTexture::Write(glm::ivec2 at, const Bitmap& bitmap) const {
  contents = (contents * 0x9e3779b97f4a7c15U) ^ ++writes;
  if (Gpu::holding != nullptr) {
    Gpu::holding->HoldWrite(*this, at, bitmap);
    return;
  }
  Upload(name, at, bitmap);
}

void GpuTexture::Upload(unsigned name, glm::ivec2 at, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void GpuTexture::BindAsTarget() {
  const bool isNew = framebuffer == 0;
  if (isNew) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The framebuffer object remembers its attachment, so this is needed only once.
  if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

}  // namespace engine
