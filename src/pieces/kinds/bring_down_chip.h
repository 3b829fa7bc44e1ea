#pragma once

#include "pieces/chip.h"

/// An object that cannot be crushed and is collected when it rests on an exit.
///
/// `BringDownEffectLight` then shows for 0.5 s, and the `BringDownEffectSwallow` of its kind takes its place and
/// afterwards flies to the goal panel.
class BringDownChip : public Chip {
 public:
  enum class BringDownSpriteType { Hat, Bag, Shoes };

  BringDownChip();
  void Update() override;

  BringDownSpriteType spriteType = BringDownSpriteType::Hat;

 private:
  Routine Collect();
};
