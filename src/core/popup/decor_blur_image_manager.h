#pragma once

#include <memory>

#include "core/prelude.h"

/// The blurred picture of the room that stands behind a level. Its textures are a quarter of the screen's size.
namespace DecorBlurImageManager {

/// What the home scene renders its camera into before a level loads.
std::shared_ptr<RenderTexture> GetSourceTexture();
/// Whether the source has been asked for in this run, and so holds a picture.
bool HasSourceTexture();
/// `mat` has the blur shader.
std::shared_ptr<RenderTexture> ApplyBlur(Material& mat);

}  // namespace DecorBlurImageManager
