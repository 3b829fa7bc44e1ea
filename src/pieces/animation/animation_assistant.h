#pragma once

#include "core/prelude.h"
#include "core/util/side.h"

class Chip;
class Slot;

/// Moves pieces between cells. Its swap is also what decides whether a move counts. One for each level scene.
class AnimationAssistant : public Component {
 public:
  static inline Ref<AnimationAssistant> main;

  void Awake() override { main = this; }

  /// The player's move: it is refused, combines two specials, stays because it matches, or goes back for free.
  void SwapTwoItem(Chip* a, Chip* b, Side swapDirection);
  /// Trades the cells of two pieces, without a match test or a turn. Pieces under an obstacle stay.
  static void SwapTwoItemNow(Chip* a, Chip* b);
  /// The wobble of a refused swap.
  static void ShakeChip(Chip* chip);
  static void TeleportChip(Chip* chip, Slot* target);

  bool Swaping() const { return swap.IsRunning(); }

  bool forceSwap = false;  ///< A swap that makes no match stays.
  double swapDuration = 0.2;

 private:
  bool CanSwap(const Chip* a, const Chip* b) const;
  Routine SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, Side swapDirection);

  RoutineHandle swap;
};
