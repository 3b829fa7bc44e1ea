#pragma once

#include "scenes/level/templates/kit/effects.h"

// How the pieces look. A piece shares its figure with the effects that stand in for it.
namespace looks {

/// The angles of a line bomb.
constexpr double kAcross = 0;
constexpr double kUpright = 90;

/// Each adds a group named "body".
Entity& AddBombFigure(Entity& parent, const Hue& hue, Sorting sorting);
Entity& AddLineFigure(Entity& parent, const Hue& hue, double angle, Sorting sorting);
Entity& AddPrismFigure(Entity& parent, Sorting sorting, double secondsPerTurn = 7);
Entity& AddSawFigure(Entity& parent, Sorting sorting, double secondsPerTurn);

/// Lets the child "body" grow in, squash when the piece lands and wobble when it is tapped.
void AddPieceAnimator(Entity& root);

/// The entrance of a special, around a figure that has been added to `root`.
void AddEntrance(Entity& root, Entity& figure, std::vector<Color> colors, double seconds);

/// A plain piece bursts into shards of its colour.
void BuildPieceBurst(Entity& root, Sprite piece, const Hue& hue);
/// A goal item that trails light of that colour.
Entity& AddFlyingPicture(Entity& root, Sprite picture, Color color, double scale = 1);

}  // namespace looks
