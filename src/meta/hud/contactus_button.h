#pragma once

#include "core/prelude.h"

class CollectParticles;

/// Gives a gift of coins the first time it is pressed, and from then on opens the fan page, which is the game's own
/// contact page unless the settings name another.
class ContactusButton : public Component {
 public:
  static constexpr int kGiftCoins = 500;

  void Press();
  /// Does nothing after the first time on this installation.
  void PlayCollectCoin();

  void Start() override { StatusUpdate(); }

  Ref<Entity> add500CoinObject;
  Ref<Entity> contactObject;
  Ref<CollectParticles> collectParticles;

 private:
  void StatusUpdate();
};
