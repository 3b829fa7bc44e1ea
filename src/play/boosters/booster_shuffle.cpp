/*
 * Shuffles the board on a press, without a target to choose. `UseBooster` checks the board and the
 * payment, then `Shuffle` holds the controls until the pieces are done.
 */
#include "play/boosters/booster_shuffle.h"

#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "meta/shop/trade_popup.h"
#include "play/game_main.h"
#include "play/hud/booster_guide_view.h"

void BoosterShuffle::UseBooster(bool isTutorial) {
  // A tutorial skips the board checks, but not the guard against a second shuffle during the
  // first.
  if (usingBooster || (!isTutorial && !(IsBoardReady() && GameMain::main->CanINextTurn()))) return;
  // A failed payment ends the press before anything has changed.
  if (Count() <= 0) {
    if (!SpendGems(kGemCost)) return;
    SoundSFX::Play(SFXIndex::BuyBooster);
  }
  StartRoutine(Shuffle());
}

Routine BoosterShuffle::Shuffle() {
  const Ref<GameMain> game = GameMain::main;
  usingBooster = true;
  // A swipe before the pieces start to move would call the shuffle off, after it has been paid for.
  game->PauseControl = true;
  ShowSelected(true);
  guideView->SetVisualize(false);
  GlobalEventObserver::InvokeUseIngameBoosterEvent(boosterType);
  co_await game->WaitForIdle();

  SoundSFX::Play(SFXIndex::Shuffle);
  co_await game->ShuffleBooster();

  CompleteUseBooster();
  ShowSelected(false);
  guideView->SetVisualize(true);
  game->PauseControl = usingBooster = false;
}
