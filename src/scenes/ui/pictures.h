#pragma once

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "scenes/ui/palette.h"

namespace ui {

/// A picture stretched over the placement, or at its own size if the placement has none.
Image& AddImage(Entity& parent, std::string name, Sprite sprite, const Placement& placement = {});
/// A picture fitted into a square.
Image& AddIcon(Entity& parent, std::string name, Sprite sprite, Vec2 at, double size);
/// A picture at its own size with its own pivot on `at`, such as the hand's fingertip or the tip of a pin.
SpriteRenderer& AddPivoted(Entity& parent, std::string name, Sprite sprite, Vec2 at = {});

/// A colour over the whole parent, which stops the pointer.
Image& AddDim(Entity& parent, Color color = kDim);
/// A picture that covers the whole parent at any shape of window, cropped and never squeezed. It stops the pointer.
Image& AddBackdrop(Entity& parent, Sprite sprite);

/// The holes that tutorials cut in their dim. Both fade out at their edges: the rounded one's picture reaches
/// `kHoleSpread` of its own units beyond the hole's half-faded rim, and the round one's is `kRoundHoleScale` times the
/// circle that it clears.
constexpr const char* kHolePicture = "ui/hole";
constexpr double kHoleSpread = 5;
constexpr const char* kRoundHolePicture = "ui/hole_round";
constexpr double kRoundHoleScale = 64.0 / 56;

/// A soft round light.
Image& AddGlow(Entity& parent, Vec2 at, double size, Color color = kSunshine);
/// Rays that turn behind a prize.
Image& AddRays(Entity& parent, Vec2 at, double size, Color color = kSunshine);
/// A few stars that twinkle in turn within `area`.
Entity& AddTwinkles(Entity& parent, Vec2 at, Vec2 area, int count = 5);

}  // namespace ui
