#pragma once

#include "core/prelude.h"

enum class SpawnStringEffectType;

/// The one pooled effect that is shown in an obstacle's place. It travels with the obstacle.
class StandIn {
 public:
  /// Takes the place of the effect that was shown before.
  void Show(SpawnStringEffectType kind, Entity& obstacle);
  void Clear();

 private:
  Ref<Entity> effect;
  Ref<Entity> holder;
};
