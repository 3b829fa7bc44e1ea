#pragma once

#include <vector>

#include "board/obstacles/block_interface.h"
#include "engine/draw/sprite.h"

/// Up to three bottles, which only hits of their own colour break.
class SpriteDrink : public BlockInterface {
 public:
  static constexpr int kMostLevels = 3;

  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  /// Takes its colour and level from `blockType`.
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByForce() override;

  int DrinkID = 1;
  int Level = kMostLevels;  ///< Hits left.
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> levelSprites;  ///< From level 1.

 private:
  void ShowLevel() const;
};
