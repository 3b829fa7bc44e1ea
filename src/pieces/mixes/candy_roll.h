#pragma once

#include "core/prelude.h"
#include "core/util/side.h"
#include "engine/draw/sprite_renderer.h"

/// What the small and the large rolling candy share.
namespace candy_roll {

constexpr double kSecondsPerCell = 0.2;
constexpr double kCrushEffectTime = 0.6;

/// Turns a candy that is drawn rolling upwards.
inline void Face(const Entity& candy, Side side) {
  if (const Ref<SpriteRenderer> picture = candy.GetInChildren<SpriteRenderer>()) {
    picture->entity.SetLocalRotation(AngleOf({Utils::SideOffsetX(side), Utils::SideOffsetY(side)}) - 90);
  }
}

inline void RollTo(Entity& candy, Vec2 position) {
  tween::Move(candy, position, kSecondsPerCell).SetEase(Ease::Linear);
}

}  // namespace candy_roll
