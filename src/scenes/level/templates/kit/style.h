#pragma once

#include <array>
#include <string_view>

#include "core/prelude.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace looks {

constexpr double kCell = 68;
/// The scale of a piece at rest, for effects that stand in for one.
constexpr double kPieceScale = 1.1;

/// One of the six colours of the pieces.
struct Hue {
  int id;
  std::string_view name;    ///< In the names of pictures.
  std::string_view letter;  ///< In the names of templates.
  Color base;
  Color pale;
  Color ink;

  /// This colour's picture in a folder of `board/`.
  Sprite In(std::string_view folder) const;
  /// The same for a picture that comes in numbered states.
  Sprite In(std::string_view folder, int state) const;
};

constexpr std::array<Hue, 6> kHues{{
    {0, "red", "R", Rgb(0xff3f5c), Rgb(0xffb0b8), Rgb(0x7c0f36)},
    {1, "orange", "O", Rgb(0xff9226), Rgb(0xffd49a), Rgb(0x873219)},
    {2, "yellow", "Y", Rgb(0xffd92e), Rgb(0xfff3ae), Rgb(0x8a5510)},
    {3, "green", "G", Rgb(0x45dc5c), Rgb(0xbaf7b0), Rgb(0x10553e)},
    {4, "blue", "B", Rgb(0x35b0ff), Rgb(0xb0e6ff), Rgb(0x15317f)},
    {5, "purple", "P", Rgb(0xbd5aff), Rgb(0xe8bcff), Rgb(0x42177a)},
}};

/// The first is the default skin.
constexpr std::array<std::string_view, 3> kSkins{"jp", "orchard", "seaside"};

constexpr Color kGold = Rgb(0xffc93c);
constexpr Color kFire = Rgb(0xff8a2a);
constexpr Color kWarmLight = Rgb(0xfff2c4);
constexpr Color kSmoke = Rgb(0xe6dcf2, 0.85);
constexpr Color kSteel = Rgb(0xd5def2);
constexpr Color kWater = Rgb(0x7fdcff);

std::vector<Color> RainbowColors();

/// What lies over what, back to front.
namespace order {
constexpr Sorting kFrame{SortingLayer::Default, -95};
constexpr Sorting kCell{SortingLayer::Default, -90};
constexpr Sorting kWater{SortingLayer::Default, -80};
constexpr Sorting kHidden{SortingLayer::Default, -70};
constexpr Sorting kTile{SortingLayer::Default, -60};
constexpr Sorting kPaint{SortingLayer::Default, -50};
constexpr Sorting kMarking{SortingLayer::Default, -40};
constexpr Sorting kAura{SortingLayer::Default, -10};
constexpr Sorting kPiece{SortingLayer::Default, 1};
constexpr Sorting kTape{SortingLayer::Default, 5};
constexpr Sorting kBlock{SortingLayer::Default, 10};
constexpr Sorting kCover{SortingLayer::Default, 20};
constexpr Sorting kFixture{SortingLayer::Default, 30};
// Light and matter have orders of their own, so that all effects on the board share a few draw calls.
constexpr Sorting kBackLight{SortingLayer::GameEffect, 100};
constexpr Sorting kActor{SortingLayer::GameEffect, 110};
constexpr Sorting kDebris{SortingLayer::GameEffect, 120};
constexpr Sorting kLight{SortingLayer::GameEffect, 130};
constexpr Sorting kScore{SortingLayer::GameEffect, 140};
constexpr Sorting kTrail{SortingLayer::GameEffect, 150};
constexpr Sorting kFlight{SortingLayer::GameEffect, 160};
constexpr Sorting kBanner{SortingLayer::GameEffect, 170};

/// Just in front of `sorting`, for a part that lies over another of the same order.
constexpr Sorting Above(Sorting sorting, int steps = 1) { return {sorting.layer, sorting.order + steps}; }
}  // namespace order

}  // namespace looks
