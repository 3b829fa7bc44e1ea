/*
 * Sells extra moves for gems, an ad or a purchased bundle, and leads each successful sale into
 * Continue, which hands the number of moves to AcceptEvent, saves and closes. Awake decides what
 * is on offer from the fail reason and the ads already watched. The flag invokeDenyEvent ties
 * selling to closing: it starts true, and a sale clears it.
 */
#include "play/popups/popup_game_out_of_moves.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/boot/game_hub.h"
#include "core/boot/remote_config.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"
#include "core/player/serialize_event_handler.h"
#include "core/text/localization_text.h"
#include "engine/ui/text.h"
#include "meta/rewards/popup_reward.h"
#include "play/game_main.h"
#include "play/popups/goal_list.h"

using Popup::CurrentPopupBehaviour;

void PopupGameOutOfMoves::Awake() {
  TradePopup::Awake();
  characterEdgeSnap = {*characterTransform, {0, -1.2}};
  textPrice->SetText(Purchases::PriceText(RewardData));
  goals->Fill(GoalList::Count::Remaining);
  warning->SetActive(!PlayerData::current->stamina.IsUnlimited());

  // Without a GameMain the moves count as playable; only the shuffle limit rules them out.
  const bool movesCanBePlayed = !GameMain::main || GameMain::main->failReason != GameFailResultReason::ShuffleLimit;
  for (const Ref<Entity>& part : offers) part->SetActive(movesCanBePlayed);
  for (const Ref<Entity>& part : stuck) part->SetActive(!movesCanBePlayed);
  if (!movesCanBePlayed) {
    title->ApplyTextWithKey("out_of_moves_stuck_title");
    return;
  }

  // The ad and its gem replacement exclude each other: with a limit of 2, counts 0 and 1 show the
  // ad, and count 2 shows the gem offer for the same 3 moves.
  const bool adsAreUsedUp = AppTempData::watch_ads_reward_3moves_count >= AppTempData::watch_ads_reward_3moves_limit;
  buttonContinueAds->SetActive(!adsAreUsedUp);
  buttonContinueGemReplacement->SetActive(adsAreUsedUp);
}

void PopupGameOutOfMoves::Show() {
  // It cannot be declined until the character is up, so a late tap on the board does not cost a life.
  ScaleIn([this] { canClose = false; });
  characterEdgeSnap.SetPositionVisibility(false);
  characterEdgeSnap.Show(0.5).SetEase(Ease::OutBack).OnComplete(this, [this] { canClose = true; });
}

void PopupGameOutOfMoves::Close(bool forceDestroying) {
  FadeOut(forceDestroying, [this, forceDestroying] {
    // Only a forced close counts as declining, and only while no sale has gone through.
    if (invokeDenyEvent && forceDestroying) DenyEvent({});
  });
}

void PopupGameOutOfMoves::Sell(Offer offer) {
  // The order matters: gems are spent only when no trade is running, and moves are granted only
  // once SpendGems has succeeded.
  if (!IsBusy() && SpendGems(offer.gems, CurrentPopupBehaviour::HideTemporary)) Continue(offer.moves);
}

void PopupGameOutOfMoves::ContinueWithAds() {
  if (IsBusy()) return;
  const auto rewarded = [this] {
    // Both counters go up before Continue, so they are already raised when it saves.
    ++AppTempData::watch_ads_reward_3moves_count;
    ++PlayerData::current->tempData.extra3MovesRewardCount;
    Continue(kSmallOffer.moves);
    Analytics::LogEvent("rewarded_outofmove_3");
  };
  GameHub::Instance().Ads->ShowRewardedVideo({this, rewarded});
}

void PopupGameOutOfMoves::PurchaseButtonClick() {
  Buy(RewardData, [this] { ShowBundle(); });
}

void PopupGameOutOfMoves::ShowBundle() {
  AudioManager::Play_SFX(AudioClipId::Purchased);
  const Ref<PopupReward> prizes =
      PopupReward::Present(RewardData.RewardItems, {.behaviour = CurrentPopupBehaviour::KeepShowing});
  prizes->playCollectAnimation = false;
  // The bundle's 5 moves wait until the reward popup has gone, so the level does not go on behind
  // the prizes.
  prizes->PostAnimateHideEvent = {this, [this] { Continue(kFullOffer.moves); }};
}

void PopupGameOutOfMoves::Continue(int moves) {
  // Must be cleared before CloseNow, or the close could also raise DenyEvent for a level that goes
  // on.
  invokeDenyEvent = false;
  AcceptEvent(moves);
  SerializeEventHandler::SaveData();
  // Also while it is still opening: what has been paid for must not be on offer again.
  CloseNow();
}
