/*
 * Credits a large amount of coins or gems and announces the new balance, or logs a test event.
 */
#include "play/hud/ui_manager.h"

#include "core/analytics/analytics.h"
#include "core/base/global_events.h"
#include "core/player/player_data.h"

namespace {

constexpr int kWindfall = 99'999;
constexpr int kCountUpMilliseconds = 1000;

}  // namespace

void UIManager::hackCoin() {
  // The credit comes first because the event carries the balance as read afterwards, together with
  // the length of the count-up in milliseconds.
  PlayerData::current->AddCoin(kWindfall);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange,
                             BalanceCount{PlayerData::current->cointCount, kCountUpMilliseconds});
}

void UIManager::hackGem() {
  PlayerData::current->AddGem(kWindfall);
  GlobalEvents().NotifyEvent(GlobalEventId::GemAnimChange,
                             BalanceCount{PlayerData::current->gemCount, kCountUpMilliseconds});
}

void UIManager::testEvent() { Analytics::LogEvent("This is Test"); }
