/*
 * Fills in the give-up popup and sends both ways out, replay and home, through one exit that ends
 * play, charges the loss and loads the next scene. Replay first needs a life to be available;
 * without one the stamina store opens and the level stays as it was.
 */
#include "play/popups/popup_game_giveup.h"

#include "core/boot/load_scene_utility.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "core/text/localization_text.h"
#include "engine/draw/renderer.h"
#include "play/flow/level_milestones.h"
#include "play/game_main.h"
#include "play/popups/goal_list.h"
#include "play/popups/leave_level.h"

void PopupGameGiveup::Awake() {
  PopupBase::Awake();
  goals->Fill(GoalList::Count::Collected);
  if (PlayerData::current->stamina.IsUnlimited()) {
    lifeCost->SetActive(false);
    warning->ApplyTextWithKey("give_up_warning_unlimited");
  }
}

void PopupGameGiveup::PressConfirm() {
  if (PlayerData::current->stamina.Available()) return GiveUp(LoadSceneUtility::Match3SceneName, "Replay");
  Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupStaminaStore, Popup::CurrentPopupBehaviour::HideTemporary);
}

void PopupGameGiveup::PressHomeDesign() { GiveUp(LoadSceneUtility::HomeDesignSceneName, "back_decor"); }

void PopupGameGiveup::GiveUp(const std::string& sceneName, const std::string& occasion) {
  // CanClose answers false from here on, so the popup cannot be dismissed while the scene change
  // is under way.
  isLeaving = true;
  canvasGroup->interactable = false;
  // A cascade that is still running must not win or lose the level a second time.
  if (GameMain::main) GameMain::main->EndPlay();
  AcceptEvent({});
  ChargeLostLevel();
  LeaveLevelFor(sceneName, occasion);
}
