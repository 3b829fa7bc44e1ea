#pragma once

#include <memory>

#include "engine/draw/material.h"

namespace engine {

struct RenderSurface;

/// A picture that cameras draw into and a `RawImage` shows. Without a window it has a size and nothing else.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture();
  static std::shared_ptr<RenderTexture> Make(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
  }

  int Width() const { return width; }
  int Height() const { return height; }

  /// Copies `source` over `target` through one pass of a material.
  static void Blit(const RenderTexture& source, RenderTexture& target, const Material& material, int pass);

  const std::shared_ptr<RenderSurface>& Surface() const { return surface; }

 private:
  int width;
  int height;
  std::shared_ptr<RenderSurface> surface;
};

}  // namespace engine
