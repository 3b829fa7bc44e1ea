/*
 * Makes quarter-size textures and blurs a picture in two passes of one material, the second
 * reading what the first wrote.
 */
#include "core/popup/blur.h"

#include "engine/draw/render_texture.h"

namespace blur {

std::shared_ptr<RenderTexture> MakeQuarterScreenTexture() {
  // The division drops the remainder, so a side of 3 gives 0, raised to 1; 1080 gives 270.
  return RenderTexture::Make(std::max(Screen::Width() / 4, 1), std::max(Screen::Height() / 4, 1));
}

void Apply(const RenderTexture& source, RenderTexture& between, RenderTexture& target, Material& material) {
  material.SetVector("_TexelSize", {1.0 / target.Width(), 1.0 / target.Height()});
  RenderTexture::Blit(source, between, material, 0);
  RenderTexture::Blit(between, target, material, 1);
}

}  // namespace blur
