#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace ui {

constexpr Color kPlum = Rgb(0x3a2352);   ///< Shadows, and the outline of text on a picture.
constexpr Color kCream = Rgb(0xfff6e2);  ///< Panels.
constexpr Color kGold = Rgb(0xe2ad4a);
constexpr Color kSunshine = Rgb(0xffdf4e);  ///< Amounts and rays.
constexpr Color kAmber = Rgb(0xffc93c);     ///< Rays behind a showpiece or a chest.
constexpr Color kBrown = Rgb(0x6b3f22);     ///< Text on a panel.
constexpr Color kTan = Rgb(0xa8702f);       ///< Captions on a panel.
constexpr Color kGreen = Rgb(0x4cc63f);
constexpr Color kBlue = Rgb(0x2aa4f5);
constexpr Color kCoral = Rgb(0xef7b66);
constexpr Color kRed = Rgb(0xf5334f);
constexpr Color kDim = Rgb(0x24143a, 0.72);  ///< Over whatever lies behind a popup.

/// The colours that buttons, ribbons and bars come in. Green goes on, blue is neutral, coral titles and closes.
enum class Tone { Green, Blue, Coral, Orange, Purple, Grey };

/// The outline of white text that stands on this tone.
Color InkOf(Tone tone);
/// One picture of a family that is drawn in every tone: "button", "round", "ribbon" or "fill".
Sprite TonedSprite(std::string_view family, Tone tone);

}  // namespace ui
