#pragma once

#include "board/obstacles/block_interface.h"

/// Rubble. It takes `level` hits, and its `blockType` says what it hides: a find for the goals, a blast or extra moves.
///
/// Its template's `Animator` answers "SetLevelDown" with the next state of wear.
class Dig : public BlockInterface {
 public:
  Dig(IBlockType kind, int hits) : level(hits) { blockType = kind; }

  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }

  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;

  /// The way in which a blast travels to the cell at this offset. On a diagonal, chance decides.
  static Side FindRollingDirection(int x, int y);

  int level;  ///< Hits still needed.

 private:
  /// It is of the family whose one-hit kind this is.
  bool Is(IBlockType weakest) const { return IsBetween(blockType, weakest, weakest + 2); }
  void PlayCrushSound(IBlockType type) const;
  Routine Break();
  void BlastArea() const;
  void BlastColumn() const;
  void SlotClushDig(int x, int y, int id, bool isPaintJelly) const;

  Ref<Animator> changeAnimator;
};
