#pragma once

#include "core/prelude.h"

/// A developer's view of the piggy bank in the player record.
class PiggyBankTest : public Component {
 public:
  /// Breaks the bank without a purchase, if it is on sale.
  static void Smash();
  static void ResetPiggyBank();

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  Ref<Text> levelText;
  Ref<Text> gemText;
  Ref<Text> timeText;
};
