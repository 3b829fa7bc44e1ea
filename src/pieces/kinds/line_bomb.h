#pragma once

#include "pieces/chip.h"

/// A bomb that clears its row or column outwards.
///
/// Its make object shows for 0.45 s. Its blast (`HBombCrush`, `VBombCrush`) shows for 1.2 s: the first cells go
/// 0.2 s into it, and one more on each side every 0.04 s.
class LineBomb : public Chip {
 public:
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
  void ShowCreateEffect() override;
  Routine DestroyChipFunction() override;

  bool sparesOwnCell = false;  ///< For the next blast only: whoever sets it off has hit that cell already.

 protected:
  explicit LineBomb(ChipType type);
};

class ColorHBomb : public LineBomb {
 public:
  ColorHBomb() : LineBomb(ChipType::HBomb) {}
};

class ColorVBomb : public LineBomb {
 public:
  ColorVBomb() : LineBomb(ChipType::VBomb) {}
};
