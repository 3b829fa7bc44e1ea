#pragma once

#include "core/prelude.h"

// Endless little motions, on the interface and on the board alike. Each gives the entity an `Animator` and returns it,
// so use one for an entity, and not on one that the game moves in the same way; nest entities to combine them.
namespace ui {

/// Clockwise.
Entity& Turn(Entity& entity, double secondsPerTurn = 14);
/// Floats up and down.
Entity& Bob(Entity& entity, double height = 5, double seconds = 2.4);
/// Swells and shrinks.
Entity& Pulse(Entity& entity, double growth = 0.06, double seconds = 1.3);
/// Shakes for a moment every few seconds, asking for attention.
Entity& Wiggle(Entity& entity, double everySeconds = 3);

}  // namespace ui
