/*
 * Shows granted prizes as items and, on closing, sends them to the counters or the play button.
 * Grant writes the prizes to the record before Present builds the popup, and each item carries an
 * action that announces the record's new state when it arrives. Close starts the collecting and
 * then ends the popup, so the items and their actions have to work without it.
 */
#include "meta/rewards/popup_reward.h"

#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "engine/ui/image.h"
#include "meta/hud/currency_ui_view.h"

namespace {

constexpr double kDarkenSeconds = 0.5;
constexpr double kBoosterInterval = 0.15;
constexpr Vec2 kPlayButton{-58, 52};  ///< From the bottom right corner.
constexpr int kCountMilliseconds = 1000;

void AnnounceBalance(int balance, bool countUp, GlobalEventId change, GlobalEventId animChange) {
  if (countUp) {
    GlobalEvents().NotifyEvent(animChange, BalanceCount{balance, kCountMilliseconds});
  } else {
    GlobalEvents().NotifyEvent(change, balance);
  }
}

void AnnounceBooster(Match3::BoosterType booster, GlobalEventId change) {
  GlobalEvents().NotifyEvent(change, PlayerData::current->match3Data.GetIngameBoosterCount(booster));
}

// Reads the record on arrival, not when the popup opens. Two coin prizes therefore each announce
// the full total with both included. Types not listed arrive without an event.
void AnnounceArrival(RewardType type, bool countUp) {
  using enum GlobalEventId;
  using enum RewardType;
  using Match3::BoosterType;
  const PlayerData& player = *PlayerData::current;
  switch (type) {
    case CurrencyCoin: return AnnounceBalance(player.cointCount, countUp, CoinChange, CoinAnimChange);
    case CurrencyGem: return AnnounceBalance(player.gemCount, countUp, GemChange, GemAnimChange);
    case CurrencyStamina:
    case CurrencyStaminaInf: return GlobalEvents().NotifyEvent(StaminaChange);
    case IngameBoosterHammer: return AnnounceBooster(BoosterType::Hammer, HammerChange);
    case IngameBoosterVRocket: return AnnounceBooster(BoosterType::VBomb, VerticalRocketChange);
    case IngameBoosterHRocket: return AnnounceBooster(BoosterType::HBomb, HorizontalRocketChange);
    case IngameBoosterCandyPack: return AnnounceBooster(BoosterType::CandyPack, CandyPackChange);
    case IngameBoosterShuffle: return AnnounceBooster(BoosterType::Shuffle, ShuffleChange);
    default: return;
  }
}

// Whatever is neither coins nor gems goes to the lives icon, which suits the currency row that
// Collect calls this for.
Vec2 CounterOf(RewardType type) {
  if (type == RewardType::CurrencyCoin) return CurrencyUIView::kCoinIcon;
  return type == RewardType::CurrencyGem ? CurrencyUIView::kGemIcon : CurrencyUIView::kLivesIcon;
}

// The corner is a share of the canvas size and the offset is in canvas units; the sum is then
// taken to world space, where the items fly.
Vec2 WorldPoint(const Entity& canvas, Vec2 corner, Vec2 offset) {
  return canvas.ToWorld().Apply(canvas.LocalRect().min + canvas.Size() * corner + offset);
}

}  // namespace

Ref<PopupReward> PopupReward::Present(const std::vector<PurchaseRewardItem>& prizes, const Options& options) {
  const Ref<PopupReward> popup =
      Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupReward, options.behaviour).As<PopupReward>();
  // Without a popup there is nothing to show or announce, but prizes given by Grant stay in the
  // record.
  if (!popup) return {};
  for (const PurchaseRewardItem& prize : prizes) {
    const Ref<RewardItemController> item = popup->Add(prize.Type, prize.Amount);
    // Add gives nothing for a type without a template, and that prize is left out of the show. The
    // action has no owner and captures copies, because it runs after the popup has closed.
    if (item)
      item->CompleteAction = {kNoOwner,
                              [type = prize.Type, countUp = options.countUp] { AnnounceArrival(type, countUp); }};
  }
  popup->Align(options.spacing.x, options.spacing.y);
  return popup;
}

Ref<PopupReward> PopupReward::Grant(const std::vector<PurchaseRewardItem>& prizes, const Options& options) {
  // Must come before Present, as the arriving items announce what the record holds.
  for (const PurchaseRewardItem& prize : prizes) PlayerData::current->GiveReward(prize);
  return Present(prizes, options);
}

void PopupReward::Show() {
  canClose = false;
  // Remembers the colour set on the image and starts from clear. Closing is held back until the
  // tint has finished.
  const Color dark = std::exchange(darkBgImage->color, kClear);
  tween::Tint(*darkBgImage, dark, kDarkenSeconds).OnComplete(this, [this] { canClose = true; });
}

void PopupReward::Close(bool forceDestroying) {
  // The flag is cleared as it is read, so a second Close doesn't collect again. Collecting comes
  // first because it moves the items out of the popup and measures its canvas.
  if (std::exchange(canCollect, false)) Collect();
  TerminateInternal(forceDestroying);
  PostAnimateHideEvent();
}

void PopupReward::Collect() {
  Log::Debug("Collect");
  // The items finish their flights after the popup has gone.
  for (const Ref<RewardItemController>& item : items.GetList()) {
    item->entity.SetParent(Popup::PopupSystem::Instance().addOnTransform);
    item->SetAsCollectedMode();
    // ShrinkAway runs the item's action too, so balances are announced even without flights.
    if (!playCollectAnimation) item->ShrinkAway();
  }
  if (!playCollectAnimation) return;

  for (const Ref<RewardItemController>& item : items.currencyRewards) {
    item->CollectWithTarget(WorldPoint(entity, anchor::kTopLeft, CounterOf(item->type)), 0);
  }
  double delay = 0;
  // The last booster leaves first: three of them start after 0.3, 0.15 and 0 seconds in list
  // order. Currencies all leave at once.
  for (auto item = items.playRewards.rbegin(); item != items.playRewards.rend(); ++item) {
    (*item)->CollectWithTarget(WorldPoint(entity, anchor::kBottomRight, kPlayButton), delay);
    delay += kBoosterInterval;
  }
}
