/*
 * Drives a booster from the press on its button to the end of its turn. `UseBooster` either
 * cancels a selection or starts the `Use` routine, which polls `TakeTarget` once a frame until a
 * cell is accepted. `onSelect` marks the span in which the use can still be called off; once it is
 * cleared, `Act` runs to its end and the booster is spent.
 */
#include "play/boosters/targeted_booster.h"

#include "board/cells/slot.h"
#include "core/audio/sound_sfx.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "engine/input/input.h"
#include "meta/shop/popup_purchase_booster.h"
#include "play/boosters/booster_utility.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"
#include "play/input/control_assistant.h"

namespace {
constexpr int kPackSize = 3;
}

bool TargetedBooster::CheckEnableBooster(bool isTutorial) {
  if (IsLocked()) {
    BoosterUtility::TellUnlockLevel(BoosterUtility::GetIngameUnlockLevel(boosterType));
    return false;
  }
  if (!isTutorial && !IsBoardReady()) return false;
  // The count is read again after the offer, so the use goes on only if there is a booster by
  // then.
  if (Count() <= 0) OfferPack();
  return Count() > 0;
}

void TargetedBooster::OfferPack() {
  const auto shop =
      Popup::PopupSystem::GetOpenBuilder().SetType(PopupType::PopupPurchaseBooster).Open<PopupPurchaseBooster>();
  shop->SetData(boosterType, CustomLocalization::TextOf(textName), CustomLocalization::TextOf(textGuide), gemCost,
                kPackSize, Icon());
  shop->AcceptEvent = {this, [this](const std::any&) {
                         Match3GameUI::Instance()->ThrowPurchasedBoosterItemEffect(boosterType, kPackSize);
                       }};
}

void TargetedBooster::UseBooster(bool isTutorial) {
  // A second press on a selected booster puts it away, before the other checks can refuse it.
  if (onSelect) return CancelBooster();
  if (use.IsRunning() || !CheckEnableBooster(isTutorial)) return;
  SoundSFX::Play(selectSound);
  use = StartRoutine(Use());
}

void TargetedBooster::CancelBooster() {
  // Makes the back key harmless while nothing is selected, and during `Act`.
  if (!onSelect) return;
  use.Stop();
  SetInUse(false);
  Booster::CancelBooster();
}

void TargetedBooster::Update() {
  if (Input::KeyWentDown(Key::Back)) CancelBooster();
}

Ref<Slot> TargetedBooster::TakeTarget() {
  if (!GameMain::main->isTurnResultEnd || Popup::PopupSystem::Instance().IsShowingPopup()) return {};
  // The forced target is taken out at once, so a refused cell is not tried again. An open popup
  // returns earlier and leaves it waiting.
  Ref<Slot> cell = std::exchange(tutorialForceTarget, nullptr);
  if (!cell && Input::PointerWentDown() && !GameMain::main->isTutorial) {
    cell = ControlAssistant::main->GetSlotFromTouch();
  }
  if (!cell) return {};
  ControlAssistant::main->ReleasePressedChip();
  return CheckCanCrush(*cell) ? cell : nullptr;
}

Routine TargetedBooster::Use() {
  const Ref<GameMain> game = GameMain::main;
  onSelect = true;
  // Drops a target left from before, which would otherwise be hit without a tap.
  tutorialForceTarget = nullptr;
  SetInUse(true);
  ShowSelected(true);
  co_await game->WaitForIdle();

  Ref<Slot> target;
  while (!target) {
    co_await NextFrame();
    if (!IsBoardReady()) co_return CancelBooster();
    target = TakeTarget();
  }

  // With `isPlaying` off, `IsBoardReady` fails, which keeps other boosters from an ordinary start
  // during the hit.
  onSelect = game->isPlaying = false;
  // An obstacle takes one hit for each board event, and the last move may have spent it.
  game->EventCounter();
  // The use is a turn of its own: only the regions that it hits move after it, not those the last move hit.
  game->TurnStart();
  co_await Act(target);

  SetInUse(false);
  CompleteUseBooster();
  // Play resumes unless the hit has brought the level to its result.
  game->isPlaying = !game->isGameResult;
  game->TurnEndAfterUsingBooster();
}
