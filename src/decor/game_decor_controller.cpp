/*
 * Brings the home scene up for the player's current room and answers what happens in it. Awake
 * settles whether this is the first visit, instantiates the room, fills the item list and then
 * wires the other controllers to it; Start sends out the balances, begins or resumes the player's
 * progress and subscribes to popups. From then on control arrives by callback: a purchase may open
 * a dialogue, the dialogue that closes a finished room leads to the celebration, and the
 * celebration's end hands the HUD back. Two flags, for the first visit and the celebration, carry
 * state between those callbacks.
 */
#include "decor/game_decor_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/model.h"
#include "core/popup/decor_blur_image_manager.h"
#include "core/popup/popup_system.h"
#include "core/util/execute_utility.h"
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/design/design_controller.h"
#include "decor/dialogue/dialogue_controller.h"
#include "decor/hud/game_ui_transition_director.h"
#include "decor/items/design_item_view.h"
#include "decor/items/item_touch.h"
#include "decor/rooms/camera_setup.h"
#include "decor/rooms/item_prices.h"
#include "decor/rooms/room_data.h"
#include "decor/start_popups.h"
#include "decor/tutorial/tutorial_controller.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"

namespace Decor {
namespace {

using Popup::PopupSystem;

constexpr int kFirstRoom = 1;
constexpr double kRoomDialogueDelay = 1.5;
constexpr double kPurchaseDialogueDelay = 1;

PlayerHomeDesignData& HomeRecord() { return PlayerData::current->homeDesignData; }

/// Until the first visit is over, its own item is the only one that can have been bought.
bool IsBeforeFirstLevel(const UnlockedRoomData& room) {
  // A record with no counted visit and only the tutorial item bought still passes. One counted
  // visit, a second item, or a single item with another id makes this false.
  const auto& bought = room.boughtItemData;
  return room.enterTimeCount == 0 &&
         (bought.empty() || (bought.size() == 1 && bought[0].id == GameDecorController::kTutorialItemId));
}

void AskToPlayLevels() {
  if (const auto popup = PopupSystem::Instance().ShowPopup(PopupType::PopupRequirePlayMatch3)) {
    // The handler needs no owner: it captures nothing and calls a static method.
    popup->AcceptEvent = {kNoOwner, [](const std::any&) { GameDecorController::ShowPopupMatch3Preparing(); }};
  }
}

}  // namespace

void GameDecorController::Awake() {
  const int roomId = HomeRecord().currentRoomId;
  roomData = GameHub::Instance().roomDataTable->GetRoomDataWithId(roomId);
  UnlockedRoomData* record = HomeRecord().GetCurrentUnlockedRoomData();
  // Both pointers are dereferenced from here on, so a room that is not in the table, or has no
  // record, stops the scene at this point.
  if (roomData == nullptr || record == nullptr) throw std::runtime_error(fmt::format("room {} is not open", roomId));
  // The first visit of the first room counts only once its story and tutorial are over: a new player who leaves
  // before then meets them again.
  isFirstVisit = roomId == kFirstRoom && IsBeforeFirstLevel(*record);
  // A returning player's visit counts at once. On the first visit the count stays at 0, which is
  // what IsBeforeFirstLevel looks for at the next load, until EndFirstVisit raises it.
  if (!isFirstVisit) ++record->enterTimeCount;

  // The order matters: BuildRoom fills the items, ConnectControllers hands them to the design
  // controller, and the last check asks that controller how many are unlocked.
  BuildRoom();
  ConnectControllers();
  CheckCanUnlockNextRoom();
}

void GameDecorController::BuildRoom() {
  Entity& room = Entity::Instantiate(RoomData::RoomPrefabName, roomData->RoomPrefab);
  // A room prefab may carry its own fit for the camera; without one, the camera setup runs with no
  // argument.
  const Ref<RoomFitScreen> ownFit = room.Get<RoomFitScreen>();
  ownFit ? cameraSetup->Execute(ownFit->fit) : cameraSetup->Execute();

  const Entity& container = *room.Find(RoomData::ItemsOfRoomName);
  // The children that are really there win over the table. The correction goes into the table's
  // own entry, and CheckCanUnlockNextRoom compares with it: with 9 in the table and 8 children, 8
  // unlocked items are enough.
  if (container.ChildCount() != roomData->maxItemCount) {
    Log::Warning("Room Data Max Item Count and Item Count are not match");
    roomData->maxItemCount = container.ChildCount();
  }

  Log::Debug("CURRENT ROOM ID: {}", roomData->id);
  PlayRoomData::Items itemData;
  for (int index = 0; index < container.ChildCount(); ++index) {
    const DesignItemView& item = *items.emplace_back(container.Child(index).Get<DesignItemView>());
    DesignItemData& data = *itemData.emplace_back(item.primaryData);
    // The price takes in the item's place among the container's children as well as the room, so
    // reordering the children in the prefab can change what items cost.
    data.costToUnlock = RewrittenPrice(data.costToUnlock, index, roomData->id);
    // Kept for BeginFirstVisit, which passes it to the tutorial; in a room without that item it
    // stays empty.
    if (data.id == kTutorialItemId) tutorialIconTouchHandler = item.GetIcon().Get<IconTouchHandler>();
    Log::Debug("ITEM NAME: {} -- {}", data.displayName, data.costToUnlock.value);
  }
  Model::Instance().UpdateCurrentRoomItemData(std::move(itemData));
}

void GameDecorController::ConnectControllers() {
  designController->Initialize(items);
  designController->roomName = roomData->name;
  designController->IsTouchEnabled = true;
  designController->UnlockItemFinishEvent = {this, [this](const DesignItemView& item) { OnItemUnlocked(item); }};
  designController->UnlockItemFailedEvent = {this, [](const DesignItemView&) { AskToPlayLevels(); }};
  // The event is static so that the static PrepareBgTexture can reach this scene's icons.
  // Assigning replaces the handler that an earlier scene's controller put there.
  PrepareBgTextureEvent = {this, [this] { designController->SetActiveIconsVisible(false, false); }};
  dialogueController->Initialize();
  uiTransitionDirector->SetActiveIconsVisible = {
      this, [this](bool visible) { designController->SetActiveIconsVisibleWithAnim(visible); }};
}

void GameDecorController::Start() {
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current->cointCount);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, PlayerData::current->gemCount);

  // The picker cannot be left without a look, so an item that is paid for and has none is one that the game ended
  // on: the home goes on from there. The first visit's tutorial leads back to it in its own time, after the story.
  if (isFirstVisit) {
    BeginFirstVisit();
  } else {
    designController->ResumePaidItem();
  }

  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayMusic(AudioClipId::DecorMusic);
    audio->CrossIn(1);
  }
  // These are subscribed before HandleStartPopups runs, so a popup opened there already takes the
  // HUD and the icons away.
  if (PopupSystem* popups = PopupSystem::Existing()) {
    popups->ShowPopupEvent.Add(this, [this](const Popup::PopupBase&) { OnPopupShow(); });
    popups->ClearPopupEvent.Add(this, [this] { OnPopupClear(); });
  }
  HandleStartPopups();
}

void GameDecorController::BeginFirstVisit() {
  tutorialController->FirstVisitEndEvent = {this, [this] { EndFirstVisit(); }};
  const UnlockedRoomData& record = *HomeRecord().GetCurrentUnlockedRoomData();
  // Whatever is bought at this point can only be the tutorial item, since IsBeforeFirstLevel
  // admits no other. The story is skipped and the tutorial goes on at the first level.
  if (!record.boughtItemData.empty()) {
    tutorialController->ScheduleFirstTime_PlayFirstLevel();
    return;
  }
  if (!roomData->startDialogs.empty()) dialogueController->ShowDialogues(roomData->startDialogs, kRoomDialogueDelay);
  dialogueController->FinishEvent.Add(this, [this] { tutorialController->OnDialogFinish(); });
  // Nothing is bought here, so a paid tutorial item is one that still waits for its look. The
  // tutorial is told which of the two states it starts from.
  const bool itemPaid = std::ranges::any_of(
      record.paidItemData, [](const UnlockedDesignItemData& item) { return item.id == kTutorialItemId; });
  tutorialController->ScheduleFirstTime_EnterLivingRoom(tutorialIconTouchHandler, itemPaid);
}

void GameDecorController::EndFirstVisit() {
  // The exchange clears the flag as it reads it, so a repeated end event neither counts the visit
  // twice nor saves again.
  if (!std::exchange(isFirstVisit, false)) return;
  ++HomeRecord().GetUnlockedRoomData(kFirstRoom)->enterTimeCount;
  if (Model& model = Model::Instance(); model.UpdatePlayerHomeDesignData()) model.Save();
}

void GameDecorController::Update() {
  if (Input::KeyWentDown(Key::Back) && !PopupSystem::Instance().IsShowingPopup() && !LoadSceneUtility::IsLoading()) {
    PopupSystem::GetOpenBuilder().SetType(PopupType::PopupQuitGame).Open();
  }
}

void GameDecorController::OnDestroy() {
  // Both dispatchers are reached globally and are not members of this scene, so they are cleared
  // along with it. The transition director registers its handlers anew in its Awake.
  EventDispatcher<UITransitionEventId>::Instance().ClearEvent();
  GlobalEvents().ClearEvent();
}

void GameDecorController::ShowPopupMatch3Preparing() {
  const bool hasLife = PlayerData::current->stamina.Available();
  PopupSystem::GetOpenBuilder().SetType(hasLife ? PopupType::PopupGameStart : PopupType::PopupStaminaStore).Open();
}

void GameDecorController::PrepareBgTexture() {
  // The event hides the icons, so it has to come before the camera draws.
  PrepareBgTextureEvent();
  if (const Camera* camera = Camera::Main()) camera->RenderInto(*DecorBlurImageManager::GetSourceTexture());
}

void GameDecorController::OnPopupShow() {
  uiTransitionDirector->ForceCloseAllView(false);
  designController->SetActiveIconsVisibleWithAnim(false);
}

void GameDecorController::OnPopupClear() {
  // The celebration takes the HUD away itself and OnCelebrationFinished returns it, so a popup
  // that closes in between must not bring it back early.
  if (isCelebrating) return;
  uiTransitionDirector->ForceCloseAllView(true);
  // The call above sees to the HUD alone. The icons follow only when no picker, edit mode, room
  // page or dialogue has the screen.
  if (uiTransitionDirector->IsRoomInCharge()) designController->SetActiveIconsVisibleWithAnim(true);
}

void GameDecorController::CheckCanUnlockNextRoom() const {
  // A next id of 0 or less means that no room follows. This runs at load as well as after each
  // unlock, so a room that was already complete opens its successor too.
  if (roomData->nextRoomId > 0 && designController->GetUnlockedItemCount() >= roomData->maxItemCount) {
    HomeRecord().SetUnlockRoom(roomData->nextRoomId);
  }
}

void GameDecorController::OnItemUnlocked(const DesignItemView& item) {
  CheckCanUnlockNextRoom();
  const bool talking = ShowPurchaseDialogue(item);
  if (!designController->IsAllItemsUnlock()) return;

  if (roomData->id == kFirstRoom) Analytics::LogToBoth("Feature_selected_unlockroom1");
  // The closing dialogues join a purchase line that is already on show, or else open as a sequence
  // of their own. With neither, the celebration starts at once.
  if (talking) {
    dialogueController->CombineCurrentWithDialogs(roomData->completeDialogs);
  } else if (!roomData->completeDialogs.empty()) {
    dialogueController->ShowDialogues(roomData->completeDialogs, kRoomDialogueDelay);
  } else {
    PlayPostDecorCompleteEffect();
    return;
  }
  // Clearing first drops earlier handlers, such as the tutorial's from BeginFirstVisit, so the end
  // of this sequence leads to the celebration alone.
  dialogueController->FinishEvent.Clear();
  dialogueController->FinishEvent.Add(this, [this] { PlayPostDecorCompleteEffect(); });
}

bool GameDecorController::ShowPurchaseDialogue(const DesignItemView& item) {
  if (const auto own = item.entity.Get<DesignItemDialogue>(); own && !own->dialogues.empty()) {
    dialogueController->ShowDialogues(own->dialogues, kPurchaseDialogueDelay);
    return true;
  }
  // An item's own dialogues leave this counter untouched. At 2, the next two items without their
  // own pass in silence, and the third shows a random line and draws a new count. It starts at 0,
  // so the first such item speaks.
  if (randomUnlockDialogsCount > 0) {
    --randomUnlockDialogsCount;
    return false;
  }
  if (randomUnlockDialogs.data.empty()) return false;
  dialogueController->ShowDialogues({randomUnlockDialogs.GetRandom()}, kPurchaseDialogueDelay);
  randomUnlockDialogsCount = Random::Range(1, 3);
  return true;
}

void GameDecorController::PlayPostDecorCompleteEffect() {
  // Set before anything else, because OnPopupClear reads it. OnCelebrationFinished resets it and
  // turns touch on again, as the effect's finish callback.
  isCelebrating = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->CrossOut(1, false);
  designController->IsTouchEnabled = false;
  ExecuteUtility::ExecuteAfterSeconds(this, 0.15, [this] { uiTransitionDirector->ForceCloseAllView(false); });
  postDecorCompleteEffect->Setup(items);
  postDecorCompleteEffect->Play(0.25, {this, [this] { OnCelebrationFinished(); }});
}

void GameDecorController::OnCelebrationFinished() {
  isCelebrating = false;
  designController->IsTouchEnabled = true;
  uiTransitionDirector->ForceCloseAllView(true);
  // Left in place, the handler would start the celebration again when a later dialogue ends.
  dialogueController->FinishEvent.Clear();
  if (AudioManager* audio = AudioManager::Instance()) audio->CrossIn(3).SetDelay(1.5);
  if (roomData->id != kFirstRoom) return;
  Analytics::Guarded("Tutorial controller 474", [this] { tutorialController->ScheduleFirstTime_CompleteLivingRoom(); });
}

}  // namespace Decor
