#pragma once

#include <memory>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

class RenderTexture;

/// Triangles with a picture stretched over them.
class MeshRenderer : public Renderer {
 public:
  Rect LocalBounds() const override;
  void Draw(Painter& painter) const override;

  Sprite sprite;                           ///< Without a picture or a texture, the triangles are plain colour.
  std::shared_ptr<RenderTexture> texture;  ///< Shown in place of `sprite`.
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;  ///< One for each vertex: (0, 0) is the picture's bottom left, (1, 1) its top right.
  std::vector<int> triangles;
};

}  // namespace engine
