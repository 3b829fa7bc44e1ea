/*
 * Lets the player choose among the unlocked jewel packs and loads the level scene again if the
 * confirmed pack differs from the one at the opening. A tap writes the choice to the player data
 * at once and redraws the marks; the confirm button only compares that choice with the remembered
 * id.
 */
#include "meta/general/popup_select_jewel.h"

#include <algorithm>

#include "core/boot/load_scene_utility.h"
#include "core/player/player_data.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "engine/audio/sounds.h"
#include "meta/shop/jewel_unlock_view.h"
#include "pieces/animation/animation_controller.h"

namespace {

// Handed to the scene load without an owner, because it closes this popup along with all the
// others.
void LeaveLevel() {
  AnimationController::Instance()->ClearAnimationQueueGoalAndStopAllRoutines();
  Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
  Sounds::StopMusic();
}

}  // namespace

void PopupSelectJewel::Start() {
  const Match3::PlayerMatch3Data& match3 = PlayerData::current->match3Data;
  currentSelectedId = match3.jewelPackId;
  int index = 0;
  for (const Ref<JewelUnlockView>& view : jewelUnlockViews) {
    view->index = index++;
    view->SetUnlocked(std::ranges::count(match3.unlockedJewelPackIds, view->id) > 0);
    view->UnlockEvent = {this, [this](int unlocked) { OnPackSelected(unlocked); }};
  }
  ShowSelection();
}

// The index is a position in jewelUnlockViews; at() throws for one outside the list, and a
// negative one becomes a huge value that throws too.
void PopupSelectJewel::OnPackSelected(int index) {
  const JewelUnlockView& view = *jewelUnlockViews.at(static_cast<std::size_t>(index));
  if (!view.IsUnlocked()) return;
  PlayerData::current->match3Data.jewelPackId = view.id;
  ShowSelection();
}

void PopupSelectJewel::ShowSelection() const {
  for (const Ref<JewelUnlockView>& view : jewelUnlockViews) {
    view->SetSelected(view->IsUnlocked() && view->id == PlayerData::current->match3Data.jewelPackId);
  }
}

void PopupSelectJewel::SelectButtonPress() {
  // Choosing another pack and then the first one again counts as no change, so the level goes on.
  if (PlayerData::current->match3Data.jewelPackId == currentSelectedId) return CloseInternal();
  LoadSceneUtility::LoadScene(LoadSceneUtility::Match3SceneName, {kNoOwner, LeaveLevel});
}

void PopupSelectJewel::Close(bool forceDestroying) {
  PopupUtility::ForceClosePopupLiteMessage();
  TerminateInternal(forceDestroying);
}
