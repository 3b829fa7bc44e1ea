/*
 * Keeps two quarter-size textures, the picture and its blurred copy, each made on first request
 * and then reused.
 */
#include "core/popup/decor_blur_image_manager.h"

#include "core/popup/blur.h"
#include "engine/draw/render_texture.h"

namespace DecorBlurImageManager {
namespace {

auto& sourceTexture = RunStatic<std::shared_ptr<RenderTexture>>();
auto& targetTexture = RunStatic<std::shared_ptr<RenderTexture>>();

}  // namespace

std::shared_ptr<RenderTexture> GetSourceTexture() {
  // Asking for the texture creates it, so `HasSourceTexture` is true from here on.
  if (!sourceTexture) sourceTexture = blur::MakeQuarterScreenTexture();
  return sourceTexture;
}

bool HasSourceTexture() { return sourceTexture != nullptr; }

std::shared_ptr<RenderTexture> ApplyBlur(Material& mat) {
  if (!targetTexture) targetTexture = blur::MakeQuarterScreenTexture();
  // Scratch for the first pass, sized like the target and gone when the call returns.
  RenderTexture between(targetTexture->Width(), targetTexture->Height());
  blur::Apply(*GetSourceTexture(), between, *targetTexture, mat);
  return targetTexture;
}

}  // namespace DecorBlurImageManager
