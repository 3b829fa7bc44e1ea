#pragma once

#include "board/obstacles/block_interface.h"

/// What stands on bare ground until the road's milk reaches it. No hit harms it.
class RoadsideBlock : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
};

/// The road connects only when all of these have been reached.
class RescueFriend : public RoadsideBlock {
 public:
  void Initialize() override;
  void Rescue() override;
  void PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty prop) override { PlayStaggered(prop); }

 private:
  Routine FlyToGoal();
};

/// Flies to the goal panel itself.
class ConnectionObj : public RoadsideBlock {
 public:
  void Rescue() override;
};
