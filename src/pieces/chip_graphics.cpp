/*
 * Passes a clip's event on to the animator beside it with a 0.2 s cross-fade, or does nothing
 * without one.
 */
#include "pieces/chip_graphics.h"

#include "engine/motion/animator.h"

void ChipAnimationEvent::PlayAnimation(std::string_view name) {
  constexpr double kCrossFade = 0.2;
  if (const Ref<Animator> animator = entity.Get<Animator>()) animator->Play(name, kCrossFade);
}
