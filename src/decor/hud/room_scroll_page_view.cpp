/*
 * Offers the rooms as a paged list from which the player picks one to enter. Awake makes a page
 * per table entry in the table's order, so a page's index is also its room's. OnEnable refreshes
 * the pages whenever the view is switched on and goes to the current room. A page change sets the
 * texts, the light and the enter button, and Enter then closes the view or reloads the scene.
 */
#include "decor/hud/room_scroll_page_view.h"

#include "core/audio/audio_manager.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/model.h"
#include "core/text/localization_text.h"
#include "decor/hud/room_page_element.h"
#include "decor/hud/ui_transition_event.h"
#include "decor/rooms/room_data.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_list.h"

namespace Decor {
namespace {

constexpr double kLightFadeRate = 4;

const std::vector<RoomData>& Rooms() { return GameHub::Instance().roomDataTable->data; }

// Null stands for a locked room, and the callers use it as their test for that.
const UnlockedRoomData* RecordOf(const RoomData& room) {
  return PlayerData::current->homeDesignData.GetUnlockedRoomData(room.id);
}

}  // namespace

void RoomScrollPageView::Awake() {
  for (const RoomData& room : Rooms()) {
    const Entity& page = Entity::Instantiate(fmt::format("page{}", room.id), sampleRoomPage, pagesParent);
    RoomPageElement& element = *page.GetInChildren<RoomPageElement>(true);
    element.SetIndex(static_cast<int>(roomPages.size()));
    element.PressAction = {this, [this](int index) { OnRoomPressed(index); }};
    roomPages.emplace_back(element);
  }
  exitButton->onClick.Add(this, [] {
    AudioManager::Play_SFX(AudioClipId::ClickFailed);
    Exit();
  });
  enterButton->onClick.Add(this, [this] { Enter(); });
  scroll->pageChanged.Add(this, [this](int page) { OnSelectionPageChanged(page); });
}

void RoomScrollPageView::OnEnable() {
  Model& model = Model::Instance();
  model.UpdatePlayerHomeDesignData();
  // The first page serves when the current room is not found in the table.
  int startingPage = 0;
  for (int index = 0; index < std::ssize(roomPages); ++index) {
    const RoomData& room = Rooms().at(index);
    const RoomPageElement& page = *roomPages[index];
    page.SetRoomSprite(room.circleSprite);
    if (const UnlockedRoomData* record = RecordOf(room)) {
      page.SetUnLocked(static_cast<int>(record->boughtItemData.size()), room.maxItemCount);
    } else {
      page.SetLocked();
    }
    if (room.id == model.playRoomData.id) startingPage = index;
  }
  // The list announces only a page that it was not already on.
  if (scroll->CurrentPage() == startingPage) OnSelectionPageChanged(startingPage);
  scroll->JumpToPage(startingPage);
}

void RoomScrollPageView::OnSelectionPageChanged(int page) {
  const RoomData& room = Rooms().at(page);
  AudioManager::Play_SFX(AudioClipId::ScrollRoomChage);
  roomNameText->ApplyTextWithKey(room.name);
  descriptionText->ApplyTextWithKey(room.description);

  const bool unlocked = RecordOf(room) != nullptr;
  targetAlpha = unlocked ? 1 : 0;
  for (ParticleSystem* particles : particleSystems) unlocked ? particles->Play() : particles->Stop();
  enterButton->entity.SetActive(unlocked);
  // A locked page leaves the last open choice standing: going from open room 1 to locked room 2
  // keeps 1. The enter button is hidden there, so the old choice cannot be entered from that page.
  if (unlocked) selectedRoomId = room.id;
}

void RoomScrollPageView::OnRoomPressed(int index) { scroll->ChangePage(index); }

void RoomScrollPageView::Exit() { Notify(UITransitionEventId::HideRoomView); }

Ref<RoomPageElement> RoomScrollPageView::GetRoomPageElement(int index) const {
  return index >= 0 && index < std::ssize(roomPages) ? roomPages[index] : nullptr;
}

void RoomScrollPageView::Enter() const {
  if (LoadSceneUtility::IsLoading()) return;
  AudioManager::Play_SFX(AudioClipId::PanelIn);
  Model& model = Model::Instance();
  if (selectedRoomId == model.playRoomData.id) {
    Exit();
    return;
  }
  // The next scene's Awake takes its room from the home record, so the id is set and the record
  // updated before the reload.
  model.playRoomData.id = selectedRoomId;
  model.UpdatePlayerHomeDesignData();
  LoadSceneUtility::ReloadCurrentScene();
}

void RoomScrollPageView::LateUpdate() {
  // At a rate of 4 per second, a full fade takes 0.25 s whatever the frame rate.
  currentAlpha = MoveTowards(currentAlpha, targetAlpha, kLightFadeRate * Time::Delta());
  lightImage->color.a = currentAlpha;
  for (Entity* page : pagesParent->Children()) {
    // A page at x = 0 gets maxScale, and one at half of distanceToMinScale lies midway between the
    // two scales. From the full distance on, the floor of 0 keeps it at minScale.
    const double nearness = std::max(0.0, 1 - (std::abs(page->Position().x) / distanceToMinScale));
    page->SetLocalScale(Lerp(minScale, maxScale, nearness));
  }
}

}  // namespace Decor
