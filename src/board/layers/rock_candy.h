#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

/// The tile under a cell's piece. Every crush of the cell takes one of its layers.
class RockCandy : public Component {
 public:
  int Level() const { return level; }
  /// The level changes at once, up to the number of sprites; the look follows over `effSpeed` seconds.
  void SetLevel(int value);

  /// Takes one layer. True when that was the last, which counts towards the goal.
  bool Crush();
  void Fill() { SetLevel(level + 1); }
  void Remove() { SetLevel(0); }

  std::vector<Sprite> sprites;  ///< One for each level, from 1.
  Ref<SpriteRenderer> sr;
  Ref<SpriteRenderer> effSr;  ///< On a child, in front of `sr`: the layer that is coming or going.
  Ref<ParticleSystem> chips;  ///< Optional: what flies off when a layer is crushed.
  double effSpeed = 0.5;

 private:
  void Show(SpriteRenderer& renderer, int shownLevel) const;
  void ShowAtRest();

  int level = 0;
  Tween change;
};
