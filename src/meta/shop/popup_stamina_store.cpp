/*
 * Keeps the life count, the countdown and both buttons current, once at the start and then on each
 * tick. The two offers meet in `GiveLives`, which grants, notifies and closes. A refill pays
 * before it gets there, while the ad path arrives from the reward callback.
 */
#include "meta/shop/popup_stamina_store.h"

#include "core/audio/audio_manager.h"
#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void PopupStaminaStore::Awake() {
  TradePopup::Awake();
  Tick();
}

void PopupStaminaStore::Update() {
  if (ticker.HasTicked()) Tick();
}

void PopupStaminaStore::Tick() {
  Stamina& stamina = PlayerData::current->stamina;
  const int untilNextLife = stamina.GetRemainingTime();
  staminaCountText->SetText(Utils::GetCurrencyNumberString(stamina.count));
  UpdateStaminaTimeText(stamina.IsFull() ? CustomLocalization::TextOf("lives_full")
                                         : DateTimeUtility::ToMinuteSecond(untilNextLife));
  // The last life may come back while the store is open, and then there is nothing to sell.
  refillButton->SetInteractable(!stamina.IsFull());
  adButton->SetInteractable(!stamina.IsFull());
}

void PopupStaminaStore::UpdateStaminaTimeText(std::string_view text) {
  CustomLocalization::Show(*staminaTimeText, text);
}

void PopupStaminaStore::Refill() {
  // The busy test comes first, so no gems are taken while an ad reward is still unsettled.
  if (!IsBusy() && SpendGems(kRefillCost)) GiveLives(Stamina::MaxStaminaCount);
}

void PopupStaminaStore::ReceiveLife() {
  // The names fill `AdEvents` in its order, so "status" is the parameter that is sent as "true" or
  // "false".
  WatchAd({"stamina_store", "status", "stamina_store", "rewarded_receive_life"}, [this] { GiveLives(1); });
}

void PopupStaminaStore::GiveLives(int lives) {
  AudioManager::Play_SFX(AudioClipId::Purchased);
  PlayerData::current->AddStamina(lives);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, PlayerData::current->gemCount);
  GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
  AcceptEvent({});
  CloseNow();
}
