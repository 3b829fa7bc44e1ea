#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/platform/bitmap.h"

namespace engine {

/// Pixels on the graphics device, filtered bilinearly. It must not outlive the window.
class GpuTexture {
 public:
  /// Its contents are undefined until they are written or drawn.
  explicit GpuTexture(glm::ivec2 size);
  /// Holds the bitmap, which is cheaper than writing it afterwards.
  explicit GpuTexture(const Bitmap& bitmap);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// The bitmap's top row goes to row `at.y`, and its other rows to higher ones.
  void Write(glm::ivec2 at, const Bitmap& bitmap) const;
  glm::ivec2 Size() const { return size; }

 private:
  friend class Gpu;

  GpuTexture(glm::ivec2 size, const void* pixels);

  /// Writes the bitmap into the texture of that name.
  static void Upload(unsigned name, glm::ivec2 at, const Bitmap& bitmap);
  /// Makes this the texture that is drawn into.
  void BindAsTarget();

  glm::ivec2 size;
  unsigned name = 0;
  unsigned framebuffer = 0;
  /// Stands for what the texture holds: it changes with each write, and with what is drawn into it.
  mutable std::uint64_t contents = 0;
};

}  // namespace engine
