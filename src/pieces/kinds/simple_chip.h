#pragma once

#include "pieces/chip.h"

enum class SimpleChipSubType { None, Chameleon };

/// The ordinary coloured piece.
///
/// A chameleon wears the effect `ChameleonChipIdle`, at scale 1 on its centre, and changes colour under
/// `ChameleonChipAction`, whose origin is 22 below that centre; the new colour comes 0.6 s into its 1 s.
class SimpleChip : public Chip {
 public:
  SimpleChip() { chipType = ChipType::SimpleChip; }

  void OnDespawned() override;
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
  Routine DestroyChipFunction() override;

  void SetPowerupChameleon();
  /// The after-turn hook: a chameleon starts to change colour.
  virtual void DoDynamic();
  /// Runs that hook for the whole board, and waits until it has settled. Takes no time without a chameleon.
  static Routine ChangeChameleons();

  bool increaseMoveCount = false;  ///< Set by the template of the piece that gives five moves.
  SimpleChipSubType subType = SimpleChipSubType::None;

 private:
  Routine ChangeColor();

  Ref<Entity> ObjChameleonIdle;
  RoutineHandle colorChange;
};
