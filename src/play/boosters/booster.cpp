/*
 * Runs the part that all boosters share: the button's look, the count on it, the selected state
 * and the closing of a use. `ForceStart` has to come before the methods that touch the button,
 * since it fetches the parts they dereference, and `guideView` must be set before it. The count is
 * read from the player data each time, so the display is right after a change once
 * `UpdateTextBoosterCount` has run.
 */
#include "play/boosters/booster.h"

#include "board/board_manager.h"
#include "board/cells/slot.h"
#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/game_main.h"
#include "play/hud/booster_guide_view.h"
#include "play/hud/match3_game_ui.h"
#include "play/input/control_assistant.h"

using Match3::BoosterType;

// Just these two types listen for changes of their count from elsewhere; the others refresh
// through the calls in this class.
void Booster::SetBoosterType(BoosterType type) {
  boosterType = type;
  const auto refresh = [this](const std::any&) { UpdateTextBoosterCount(); };
  if (type == BoosterType::Hammer) GlobalEvents().RegisterEvent(GlobalEventId::HammerChange, this, refresh);
  if (type == BoosterType::CandyPack) GlobalEvents().RegisterEvent(GlobalEventId::CandyPackChange, this, refresh);
}

void Booster::Caching() {
  button = entity.Get<Button>();
  const Entity& face = *button->face;
  itemImage = face.Find("Item")->Get<Image>();
  buttonNumberObj = face.Find("Button_number");
  TextBoosterCount = buttonNumberObj->GetInChildren<Text>();
  buttonBuy = face.Find("Button_buy");
  cost = face.Find("Cost");
  selectEffect = entity.Find("Eff_Item_use");
}

void Booster::ForceStart() {
  Caching();
  for (Entity* part : {buttonBuy, cost, selectEffect}) part->SetActive(false);
  guideView->RegistBoosterButton(*this);
}

void Booster::SetImage(Sprite sprite) { itemImage->sprite = sprite; }

Sprite Booster::Icon() const { return itemImage->sprite; }

void Booster::SetLocked() {
  locked = true;
  button->face->Get<Image>()->material = itemImage->material = disabledMaterial;
  button->face->Find("Lock")->SetActive(true);
  UpdateTextBoosterCount();
}

int Booster::Count() const { return PlayerData::current->match3Data.GetIngameBoosterCount(boosterType); }

// With 3 left and the guide closed the number shows; with 0 the offer badge takes its place. A
// locked button shows neither.
void Booster::UpdateTextBoosterCount() {
  TextBoosterCount->SetText(std::to_string(Count()));
  buttonNumberObj->SetActive(!locked && Count() > 0 && !guideView->entity.ActiveSelf());
  OfferBadge().SetActive(!locked && Count() <= 0);
}

void Booster::SetInteractable(bool interactable) {
  button->SetInteractable(interactable);
  // A button that comes back on loses its grey.
  if (locked) SetLocked();
  UpdateTextBoosterCount();
}

void Booster::SetForceTarget(int x, int y) { tutorialForceTarget = BoardManager::main->GetSlot(x, y); }

// Static, so it speaks for the level and not for this booster's own lock or count.
bool Booster::IsBoardReady() {
  const GameMain& game = *GameMain::main;
  return game.isPlaying && game.CanIWait() && !game.isGameResult && game.currentTurn != VSTurn::CPU &&
         !game.isConnectedFerrow;
}

void Booster::ShowSelected(bool selected) {
  ControlAssistant::main->ReleasePressedChip();
  selectEffect->SetActive(selected);
  if (selected) {
    guideView->Show(*this);
  } else {
    guideView->Hide();
  }
}

void Booster::CancelBooster() {
  onSelect = false;
  ShowSelected(false);
  GameMain::CancelBooster();
}

// The booster is taken off the count here, at the end of a use, so a use cancelled earlier costs
// nothing. The text is refreshed after that, or it would show the old count.
void Booster::CompleteUseBooster() {
  PlayerData::current->match3Data.AddIngameBooster(boosterType, -1);
  UpdateTextBoosterCount();
  ControlAssistant::main->ReleasePressedChip();
  GameMain::main->EventCounter();
}
