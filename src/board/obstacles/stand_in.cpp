#include "board/obstacles/stand_in.h"

#include "engine/scene/spawn_pool.h"
#include "pieces/spawn/spawn_string_effect.h"

void StandIn::Show(SpawnStringEffectType kind, Entity& obstacle) {
  Clear();
  holder = obstacle;
  effect = SpawnStringEffect::Spawn(kind);
  effect->SetParent(&obstacle, false);
  effect->SetLocalPosition({});
}

void StandIn::Clear() {
  // The pool may have taken it back and handed it to someone else.
  if (effect && effect->Parent().Get() == holder.Get()) SpawnPool::Despawn(*effect);
  effect = nullptr;
}
