#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GpuTexture;

/// The part of a texture that holds one picture. It is good for the frame in which it was made.
struct TextureView {
  const GpuTexture* texture = nullptr;  ///< Null for plain colour.
  glm::vec2 uvMin{0};                   ///< At the picture's lower left corner.
  glm::vec2 uvMax{1};
  bool opaque = false;
};

}  // namespace engine
