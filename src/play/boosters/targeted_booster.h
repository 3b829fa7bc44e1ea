#pragma once

#include "play/boosters/booster.h"

enum class SFXIndex;

/// A booster that is selected with its button and then acts on the cell that the player taps.
class TargetedBooster : public Booster {
 public:
  /// A press on a selected booster puts it away.
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;
  /// The back key puts it away, too.
  void Update() override;

 protected:
  /// `gemCost` is the price of a pack of them.
  TargetedBooster(int gemCost, SFXIndex selectSound) : gemCost(gemCost), selectSound(selectSound) {}

  virtual bool CheckCanCrush(const Slot& /*cell*/) const { return true; }
  /// The effect. The board takes no moves until it has ended.
  virtual Routine Act(Ref<Slot> cell) = 0;
  /// From its selection until it has acted or been put away.
  virtual void SetInUse(bool /*inUse*/) {}

 private:
  bool CheckEnableBooster(bool isTutorial);
  void OfferPack();
  Routine Use();
  Ref<Slot> TakeTarget();

  int gemCost;
  SFXIndex selectSound;
  RoutineHandle use;
};
