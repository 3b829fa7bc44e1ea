#pragma once

/// What an item does when a variant is applied to it.
enum class DesignItemEffectType {
  HorizontalBlendWithParticle = 122,
  BounceScaleWithParticle = 483,
  OnlyParticle = 859,
};
