#pragma once

#include "play/boosters/booster.h"

/// Shuffles the board at once. With none left, each use is paid for in gems.
class BoosterShuffle : public Booster {
 public:
  static constexpr int kGemCost = 10;

  void UseBooster(bool isTutorial) override;

 private:
  Entity& OfferBadge() const override { return *cost; }
  Routine Shuffle();

  bool usingBooster = false;
};
