#pragma once

#include <memory>

#include "core/prelude.h"

namespace blur {

std::shared_ptr<RenderTexture> MakeQuarterScreenTexture();
/// Blurs across into `between`, and from there downward into `target`.
void Apply(const RenderTexture& source, RenderTexture& between, RenderTexture& target, Material& material);

}  // namespace blur
