#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "scenes/level/templates/kit/style.h"
#include "scenes/ui/motion.h"

// Pictures, and the motions that bring them to life. An entity takes one motion; nest entities to combine them. The
// endless turns and pulses are the interface's own, `ui::Turn` and `ui::Pulse`.
namespace looks {

using Tracks = std::vector<Track>;

/// A child that shows a picture.
Entity& AddPicture(Entity& parent, std::string name, Sprite sprite, Sorting sorting, Vec2 at = {}, double scale = 1);
/// A child that adds light to what is behind it. `size` is the picture's width.
Entity& AddLight(Entity& parent, Sprite sprite, Color color, double size, Sorting sorting);
/// A band of light one unit across, whose picture runs from its inner edge at the bottom to its outer one.
/// Unlike a picture of a ring it stays sharp at any size, and its hole costs nothing to draw.
Entity& AddLightRing(Entity& parent, Sprite band, Color color, Sorting sorting);
/// A child whose whole tree an `Alpha` track fades.
Entity& AddGroup(Entity& parent, std::string name, Vec2 at = {}, double scale = 1);

/// Plays the tracks each time the entity is activated, and holds the last pose.
Entity& Animate(Entity& entity, Tracks tracks);
/// Repeats the tracks, as the state "Idle".
Entity& Loop(Entity& entity, Tracks tracks);

/// From `from` at `start` to `to` at `end`.
Curve Ramp(double start, double end, double from, double to, Ease ease = Ease::OutQuad);
/// Swings about `rest` between two moments, by `first` at first and by `last` in the end.
Curve Swing(double start, double end, int swings, double first, double last, double rest = 0);
/// Flattens by `amount` at `start` and springs back, with the feet staying on the ground.
Tracks Squash(const std::string& path, double amount, double start = 0, double seconds = 0.3);

Tracks operator+(Tracks first, const Tracks& second);

}  // namespace looks
