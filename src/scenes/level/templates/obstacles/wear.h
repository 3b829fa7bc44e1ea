#pragma once

#include "scenes/level/templates/kit/effects.h"

// What the obstacles' templates share.
namespace looks {

/// A clip event that gives the child "body" another picture.
ClipEvent ChangePicture(Sprite picture, double time = 0);

/// A child "debris" for particles that wait for `ThrowDebris`.
Entity& AddDebrisHolder(Entity& root);
/// Keeps the particles under `holder` from playing by themselves. Call it once they are all added.
void HoldBack(Entity& holder);
ClipEvent ThrowDebris(double time = 0);

/// The child "body" flinches from a hit.
Tracks Flinch();

/// Gives an obstacle with a "body" and "debris" the states "Level<n>" down to "Broken", which "SetLevelDown" walks
/// through. `pictures` goes by level, from 1; the obstacle starts with the last.
void AddWear(Entity& root, const std::vector<Sprite>& pictures);

/// Gives the states "NoMotion" and "Idle"; "SetIdle" plays the tracks once.
void AddFidget(Entity& root, Tracks tracks);

/// Stars that circle over a dazed head.
void AddDizzyStars(Entity& parent, Vec2 at);

}  // namespace looks
