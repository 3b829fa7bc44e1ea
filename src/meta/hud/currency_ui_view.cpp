/*
 * Shows coins, gems and lives. Coin and gem events reach a Balance, which either jumps to the new
 * number or counts towards it, and both ways end in Show. Lives are read from the player data
 * instead, at the start, on each tick and when the stamina event arrives. Taps open the popup that
 * belongs to the balance.
 */
#include "meta/hud/currency_ui_view.h"

#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "engine/ui/text.h"

void CurrencyUIView::Awake() {
  Follow(coins, coinText, GlobalEventId::CoinChange, GlobalEventId::CoinAnimChange);
  Follow(gems, gemText, GlobalEventId::GemChange, GlobalEventId::GemAnimChange);
  GlobalEvents().RegisterEvent(GlobalEventId::StaminaChange, this, [this](const std::any&) { UpdateStamina(); });
  // Each language groups the digits its own way.
  CustomLocalization::UpdateLanguageEvent.Add(this, [this](LanguageType) {
    // Redraws the number on display rather than the target, so a running count is not cut short.
    coins.Show(coins.shown);
    gems.Show(gems.shown);
  });
}

// The two events carry different types: the plain change an int, the animated one a BalanceCount.
// A sender that mixes them up makes any_cast throw. The handlers keep a reference to the balance,
// so it has to be a member that lives as long as this view.
void CurrencyUIView::Follow(Balance& balance, Text* label, GlobalEventId change, GlobalEventId animChange) {
  balance.label = label;
  GlobalEvents().RegisterEvent(change, this,
                               [&balance](const std::any& value) { balance.Set(std::any_cast<int>(value)); });
  GlobalEvents().RegisterEvent(animChange, this, [&balance](const std::any& value) {
    // The event gives milliseconds and the tween takes seconds: 1000 becomes 1.0.
    const auto count = std::any_cast<BalanceCount>(value);
    balance.CountTo(count.target, count.milliseconds / 1000.0);
  });
}

void CurrencyUIView::Update() {
  if (ticker.HasTicked()) UpdateStamina();
}

// The record alone decides when a life comes back, so no other countdown can add the same one again.
void CurrencyUIView::UpdateStamina() {
  if (PlayerData::current == nullptr) return;
  Stamina& stamina = PlayerData::current->stamina;
  const int untilNextLife = stamina.GetRemainingTime();
  const int unlimitedLeft = stamina.GetInfinityRemainingTime();
  const bool unlimited = unlimitedLeft > 0;
  // Unlimited lives take precedence over full ones, so the infinity picture never shows together
  // with the number or the full text.
  const bool showsFull = !unlimited && stamina.IsFull();
  staminaInfinityImage->entity.SetActive(unlimited);
  staminaText->entity.SetActive(!unlimited);
  staminaText->SetText(Utils::GetCurrencyNumberString(stamina.count));
  staminaFullText->entity.SetActive(showsFull);
  staminaStatusText->SetText(
      showsFull ? "" : DateTimeUtility::ToMinuteSecond(unlimited ? unlimitedLeft - 1 : untilNextLife));
}

void CurrencyUIView::OnCoinClicked() { Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupRequirePlayMatch3); }
void CurrencyUIView::OnGemClicked() { Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupGemStore); }

void CurrencyUIView::OnStaminaClicked() {
  Stamina& stamina = PlayerData::current->stamina;
  if (stamina.IsUnlimited()) return;
  // There is nothing to sell, but a tap that did nothing would look broken.
  if (stamina.IsFull()) return PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("lives_full_toast"));
  Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupStaminaStore);
}

void CurrencyUIView::Balance::Set(int value) {
  // A count still running would overwrite the new value at its next step.
  count.Kill();
  target = value;
  Show(value);
}

// Starts from the number on display, not from the old target. A count from 100 to 200 that is
// interrupted at 150 by a target of 300 goes on from 150.
void CurrencyUIView::Balance::CountTo(int value, double seconds) {
  count.Kill();
  target = value;
  count = tween::Value(*label, shown, target, seconds, [this](double step) { Show(static_cast<int>(step)); });
}

// Adds to the target, so quick changes add up: with 150 on display on the way to 200, a delta of
// 50 leads to 250.
void CurrencyUIView::Balance::CountBy(int delta, double seconds) {
  CountTo(Utils::SaturatingAdd(target, delta), seconds);
}

void CurrencyUIView::Balance::Show(int value) {
  shown = value;
  label->SetText(Utils::GetCurrencyNumberString(value));
}
