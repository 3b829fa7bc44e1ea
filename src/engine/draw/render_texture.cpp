/*
 * Gives each render texture a surface of its own and turns a blit into a request queued on the
 * current graphics.
 */
#include "engine/draw/render_texture.h"

#include "engine/render/graphics.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width(std::max(1, width)), height(std::max(1, height)), surface(std::make_shared<RenderSurface>()) {
  surface->size = {Width(), Height()};
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Blit(const RenderTexture& source, RenderTexture& target, const Material& material, int pass) {
  if (Graphics::Current() == nullptr) return;
  // Pass 0 steps along x and any other pass along y, so a blur in both directions takes two blits.
  const Vec2 axis = pass == 0 ? Vec2{1, 0} : Vec2{0, 1};
  const Vec2 step = material.shader == Shader::Blur ? material.GetVector("_TexelSize") * axis : Vec2{};
  Graphics::Current()->Queue({source.surface, target.surface, step});
}

}  // namespace engine
