/*
 * Pays a single gift of coins and then serves as a link to the fan page; a stored key decides
 * which of the two faces shows. The payment, the key and the save happen at once, while the
 * particles, the counting and the change of face follow on delays.
 */
#include "meta/hud/contactus_button.h"

#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/util/service_utility.h"
#include "engine/app/key_value_store.h"
#include "meta/rewards/collect_particles.h"

namespace {

constexpr const char* kGiftPaidKey = "LikeFanpage";

}

void ContactusButton::Press() {
  // Checked before the payment, so the press that pays does not open the page too.
  if (contactObject->ActiveSelf()) ServiceUtility::OpenPage(ServiceUtility::WebPage::FanPage);
  PlayCollectCoin();
}

void ContactusButton::PlayCollectCoin() {
  if (KeyValueStore::HasKey(kGiftPaidKey)) return;
  // The key reaches its file in this frame, so the coins have to reach theirs.
  PlayerData::current->AddCoin(kGiftCoins);
  // Set before the delays start, so a second press during the animation pays nothing.
  KeyValueStore::SetInt(kGiftPaidKey, 1);
  SerializeEventHandler::SaveData();

  tween::Delay(*this, 0.25, [this] { collectParticles->PlayFrom(entity.Position(), 20); });
  tween::Delay(*this, 0.75, [this] {
    // The balance is read when the delay ends, so it includes coins gained meanwhile.
    GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange, BalanceCount{PlayerData::current->cointCount, 1000});
    StatusUpdate();
  });
}

void ContactusButton::StatusUpdate() {
  const bool paid = KeyValueStore::HasKey(kGiftPaidKey);
  add500CoinObject->SetActive(!paid);
  contactObject->SetActive(paid);
}
