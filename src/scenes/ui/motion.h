#pragma once

#include "core/prelude.h"

// Endless little motions. Each gives the entity an `Animator`, so use one for an entity, and not on one that the game
// moves in the same way.
namespace ui {

/// Clockwise.
void Turn(Entity& entity, double secondsPerTurn = 14);
/// Floats up and down.
void Bob(Entity& entity, double height = 5, double seconds = 2.4);
/// Swells and shrinks.
void Pulse(Entity& entity, double growth = 0.06, double seconds = 1.3);
/// Shakes for a moment every few seconds, asking for attention.
void Wiggle(Entity& entity, double everySeconds = 3);

}  // namespace ui
