#pragma once

#include "core/prelude.h"
#include "meta/hud/second_ticker.h"

enum class GlobalEventId;

/// The home's bar of lives, gems and coins. It only shows the balances, as the event bus announces them.
class CurrencyUIView : public Component {
 public:
  /// Where the three icons are, from the top left corner of the canvas.
  static constexpr Vec2 kLivesIcon{32, -30};
  static constexpr Vec2 kGemIcon{195, -30};
  static constexpr Vec2 kCoinIcon{357, -30};

  /// Counts what is shown up or down by `delta`, never below 0.
  void PlayChangeCoinAnim(double duration, int delta) { coins.CountBy(delta, duration); }
  void PlayChangeGemAnim(double duration, int delta) { gems.CountBy(delta, duration); }

  void OnCoinClicked();
  void OnGemClicked();
  void OnStaminaClicked();

  int CoinCount() const { return coins.shown; }
  int GemCount() const { return gems.shown; }

  void Awake() override;
  void Start() override { UpdateStamina(); }
  void Update() override;

  Ref<Text> coinText;
  Ref<Text> gemText;
  Ref<Image> staminaInfinityImage;
  Ref<Text> staminaText;
  Ref<Text> staminaStatusText;
  Ref<Text> staminaFullText;

 private:
  /// A number on its way to a target. A new count takes over from a running one.
  struct Balance {
    void Set(int value);
    void CountTo(int value, double seconds);
    void CountBy(int delta, double seconds);
    void Show(int value);

    Ref<Text> label;
    int shown = 0;
    int target = 0;
    Tween count;
  };

  void Follow(Balance& balance, Text* label, GlobalEventId change, GlobalEventId animChange);
  void UpdateStamina();

  Balance coins;
  Balance gems;
  SecondTicker ticker;
};
