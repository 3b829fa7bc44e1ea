#pragma once

#include <vector>

#include "board/obstacles/block_interface.h"
#include "engine/draw/sprite.h"
#include "pieces/chip.h"

/// A numbered block that no hit harms. It becomes a piece when the piece with the number before its own has gone.
class NumberChocolateBlock : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  /// Takes its colour from `blockType`, or from the bag, and its number from the board model.
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  void ActiveNumberChocolate(int order) override;

  int colorID = 4;
  int inOrder = 1;
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> deactiveBlockSprites;  ///< From number 1.
};

/// The piece that a numbered block becomes. It matches like any other of its colour.
class NumberChocolateChip : public Chip {
 public:
  static constexpr int kNumbers = 9;

  NumberChocolateChip() { chipType = ChipType::NumberChocolate; }

  void Initialize(int colorId, int order);
  Routine DestroyChipFunction() override;
  void OnDespawned() override;

  int inOrder = 1;
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> activeBlockSprites;  ///< Colour by colour, each from number 1.

 private:
  bool counted = false;
};
