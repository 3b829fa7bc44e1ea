#pragma once

#include "play/boosters/targeted_booster.h"

/// Hits one cell. The back key does not put it away.
class BoosterMagicHammer : public TargetedBooster {
 public:
  BoosterMagicHammer();
  void Update() override {}

 private:
  bool CheckCanCrush(const Slot& cell) const override;
  Routine Act(Ref<Slot> cell) override;
  void SetInUse(bool inUse) override;
};

/// A bomb whose wave hits the whole board.
class BoosterCandyPack : public TargetedBooster {
 public:
  BoosterCandyPack();

 private:
  Routine Act(Ref<Slot> cell) override;
};

/// A rocket: a line bomb that goes off in the cell, along its row or its column as `boosterType` says.
class BoosterLineBomb : public TargetedBooster {
 public:
  BoosterLineBomb();

 private:
  Routine Act(Ref<Slot> cell) override;
};
