#pragma once

#include "core/popup/popup_type.h"
#include "core/prelude.h"

class CountdownLabel;

/// A button of the home that opens a popup. Whatever it shows is brought up to date at its start, when the popups
/// have closed and when the player comes back to the game. Once it has hidden itself it stays hidden.
class FeatureButton : public Component {
 public:
  explicit FeatureButton(PopupType popupType) : popupType(popupType) {}

  void Awake() override;
  void Start() override { UpdateState(); }
  void OnApplicationFocus(bool) override { Refresh(); }
  void OnApplicationPause(bool) override { Refresh(); }

 protected:
  virtual void UpdateState() {}
  /// Hides the button unless it is available, and tells whether it is.
  bool KeepIf(bool available);

 private:
  void Refresh();
  void OpenPopup();

  PopupType popupType;
};

class FreeGemAdsButton : public FeatureButton {
 public:
  FreeGemAdsButton() : FeatureButton(PopupType::PopupFreeGemAds) {}
};

class RemoveAdsButton : public FeatureButton {
 public:
  RemoveAdsButton() : FeatureButton(PopupType::PopupRemoveAds) {}

 protected:
  void UpdateState() override;
};

class SpinButton : public FeatureButton {
 public:
  SpinButton() : FeatureButton(PopupType::PopupSpin) {}

  Ref<Entity> warningObject;  ///< A spin is waiting.

 protected:
  void UpdateState() override;
};

class DailyQuestButton : public FeatureButton {
 public:
  DailyQuestButton() : FeatureButton(PopupType::PopupDailyQuest) {}

  Ref<Entity> noticeObject;  ///< A quest can be claimed.

 protected:
  void UpdateState() override;
};

/// Shows while its pack is on offer, with the time that is left.
class PackButton : public FeatureButton {
 public:
  using FeatureButton::FeatureButton;

  Ref<CountdownLabel> timeText;

 protected:
  void CountDown(double seconds);
};

class StarterPackButton : public PackButton {
 public:
  StarterPackButton() : PackButton(PopupType::PopupStarterPack) {}

 protected:
  void UpdateState() override;
};

class WeeklyPackButton : public PackButton {
 public:
  WeeklyPackButton() : PackButton(PopupType::PopupWeeklyPack) {}

 protected:
  void UpdateState() override;
};

class MonthlyPackButton : public PackButton {
 public:
  MonthlyPackButton() : PackButton(PopupType::PopupMonthlyPack) {}

 protected:
  void UpdateState() override;
};

/// Also keeps the bank's clock while the home shows, and writes the record when the home closes.
class PiggyBankButton : public FeatureButton {
 public:
  PiggyBankButton() : FeatureButton(PopupType::PopupPiggyBank) {}

  /// For developers: what a won level does, and what a purchase does.
  void Stash();
  void Smash();

  void OnDestroy() override;

  Ref<Entity> fullButton;  ///< Its two faces. The countdown is on the first.
  Ref<Entity> normalButton;
  Ref<CountdownLabel> timeText;
  Ref<Text> gemText;
  Ref<Text> valueText;  ///< "45/60/80-1": the gems, the least to buy, the capacity and the level.

 protected:
  void UpdateState() override;
};
