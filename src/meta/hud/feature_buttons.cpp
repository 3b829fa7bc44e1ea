/*
 * Keeps the home's feature buttons in step with the player data. The base class opens the popup
 * and decides when to refresh; each kind of button overrides UpdateState to hide itself, show a
 * notice or run a countdown. Refreshes come from the popup system, from the opened popup's accept
 * event and from focus or pause changes.
 */
#include "meta/hud/feature_buttons.h"

#include "core/player/model.h"
#include "core/popup/popup_system.h"
#include "core/ui/countdown_label.h"
#include "core/util/utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rules.h"
#include "meta/offers/pack_rules.h"
#include "meta/piggy/piggy_bank_utility.h"
#include "meta/quests/quest_utility.h"

void FeatureButton::Awake() {
  entity.GetInChildren<Button>()->onClick.Add(this, [this] { OpenPopup(); });
  // The home opens some of these popups by itself, so the button cannot rely on hearing from its own.
  Popup::PopupSystem::Instance().ClearPopupEvent.Add(this, [this] { Refresh(); });
}

// An inactive button is skipped, which is why one that has hidden itself does not come back
// through here.
void FeatureButton::Refresh() {
  if (PlayerData::current != nullptr && entity.ActiveSelf()) UpdateState();
}

void FeatureButton::OpenPopup() {
  const Ref<Popup::PopupBase> popup = Popup::PopupSystem::Instance().ShowPopup(popupType);
  // ShowPopup may return nothing, and then there is no event to listen to.
  if (popup) popup->AcceptEvent = {this, [this](const std::any&) { Refresh(); }};
}

// Only ever hides; a true argument leaves the button as it is.
bool FeatureButton::KeepIf(bool available) {
  if (!available) entity.SetActive(false);
  return available;
}

void RemoveAdsButton::UpdateState() { KeepIf(!PlayerData::current->noAds); }
void SpinButton::UpdateState() { warningObject->SetActive(SpinUtility::Available()); }
void DailyQuestButton::UpdateState() { noticeObject->SetActive(QuestUtility::IsAnyClaimable()); }

void PackButton::CountDown(double seconds) {
  // When the time runs out the button hides directly, without asking again whether the pack is
  // available.
  timeText->Run(seconds, {this, [this] { entity.SetActive(false); }});
}

void StarterPackButton::UpdateState() {
  // The countdown starts only for a pack on offer, as the remaining time is of use only then.
  if (KeepIf(StarterPackUtility::Available())) CountDown(StarterPackUtility::GetRemainingTimeInSeconds());
}

void WeeklyPackButton::UpdateState() {
  if (KeepIf(WeeklyPackUtility::Available())) CountDown(WeeklyPackUtility::GetRemainingTimeInSeconds());
}

void MonthlyPackButton::UpdateState() {
  if (KeepIf(MonthlyPackUtility::Available())) CountDown(MonthlyPackUtility::GetRemainingTimeInSeconds());
}

void PiggyBankButton::UpdateState() {
  PiggyBankUtility::Initialize();
  if (!KeepIf(PiggyBankUtility::Available())) return;
  const PiggyBankData& bank = PlayerData::current->piggyBankData;
  const IntegerRange range = PiggyBankUtility::GetSmashRange(bank.level);
  gemText->SetText(Utils::GetCurrencyNumberString(bank.gemCount));
  valueText->SetText(fmt::format("{}/{}/{}-{}", bank.gemCount, range.min, range.max, bank.level));

  const bool onSale = PiggyBankUtility::CanSmash();
  fullButton->SetActive(onSale);
  normalButton->SetActive(!onSale);
  // The end of the sale evaluates everything again, so the button can return to its normal face,
  // or hide if the bank is no longer available.
  if (onSale) timeText->Run(PiggyBankUtility::Get_RemainingTime_To_PeriodExpired(), {this, [this] { UpdateState(); }});
}

// Draws a random amount from the bonus range of the bank's current level. No popup closes here to
// cause a refresh, so the button updates itself.
void PiggyBankButton::Stash() {
  PiggyBankUtility::OnStash(PiggyBankUtility::GetBonusRange(PlayerData::current->piggyBankData.level).GetRandom());
  UpdateState();
}

// Does nothing to a bank that is not on sale, but still refreshes the button.
void PiggyBankButton::Smash() {
  if (PiggyBankUtility::CanSmash()) PiggyBankUtility::OnSmashSucessful();
  UpdateState();
}

void PiggyBankButton::OnDestroy() { Model::Instance().WriteRecord(); }
