/*
 * Draws an indexed triangle list, with the texture taking precedence over the sprite.
 */
#include "engine/draw/mesh_renderer.h"

#include "engine/draw/bounds.h"
#include "engine/render/painter.h"

namespace engine {

Rect MeshRenderer::LocalBounds() const { return BoundsOf(vertices); }

void MeshRenderer::Draw(Painter& painter) const {
  if (!(texture ? painter.Use(*texture) : painter.Use(sprite))) return;
  const auto corner = [&](std::size_t at) {
    const auto index = static_cast<std::size_t>(triangles[at]);
    // A bad vertex index throws, while a missing uv falls back to (0, 0).
    return PaintVertex{vertices.at(index), index < uvs.size() ? uvs[index] : Vec2{}, kWhite};
  };
  // Leftover indices are ignored: 7 of them make two triangles.
  for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
    painter.Triangle(corner(at), corner(at + 1), corner(at + 2));
  }
}

}  // namespace engine
