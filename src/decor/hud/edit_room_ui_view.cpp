/*
 * Lays a button over each item of the room and, on a tap, either passes the item on through
 * IconClickEvent or says that it is locked. Initialize makes the buttons in the order of the
 * items, and the later methods rely on that shared index. The view does not close itself: Leave
 * sends HideEdit, and the transition director answers by calling Hide.
 */
#include "decor/hud/edit_room_ui_view.h"

#include "core/audio/audio_manager.h"
#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"
#include "decor/hud/ui_transition_event.h"
#include "decor/items/design_item_view.h"
#include "decor/items/item_touch.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Decor {
namespace {

constexpr double kSmallScale = 0.2;
constexpr double kSlideTime = 0.25;

}  // namespace

void EditRoomUIView::Initialize(std::vector<Ref<DesignItemView>> roomItems) {
  items = std::move(roomItems);
  exitSlide = UIEdgeSnapPosition(exitButton->entity, {0, -1.2});
  // Starts out of sight, so that the first Show has somewhere to slide from.
  exitSlide.SetPositionVisibility(false);
  exitButton->onClick.Add(this, [this] { Exit(); });
  for (int index = 0; index < std::ssize(items); ++index) {
    const Entity& button =
        Entity::Instantiate("edit_" + items[index]->GetId(), iconButtonPrefab, iconButtonPackTransform);
    iconButtons.push_back(button.Get<Button>());
    iconButtons.back()->onClick.Add(this, [this, index] { OnItemClicked(index); });
  }
}

void EditRoomUIView::Exit() {
  if (Leave()) AudioManager::Play_SFX(AudioClipId::PanelOut);
}

bool EditRoomUIView::Leave() {
  // The flag turns true as Show begins, so the tweens are asked as well. A tap 0.1 s into the 0.25
  // s slide is refused, and no event is sent.
  const bool canPressOut = isOpen && !exitMove.IsActive() && !iconButtonScale.IsActive();
  if (!canPressOut) return false;
  Notify(UITransitionEventId::HideEdit);
  PopupUtility::ForceClosePopupLiteMessage();
  return true;
}

void EditRoomUIView::Show() {
  isOpen = true;
  entity.SetActive(true);
  ShowAllIconButtons();
  exitMove = exitSlide.Show(kSlideTime).SetEase(Ease::OutSine);
}

void EditRoomUIView::Hide() {
  isOpen = false;
  HideAllIconButtons();
  // The whole entity goes inactive only once Done is out. Its 0.25 s outlast the 0.16 s in which
  // the icon buttons shrink, so both movements are seen to their end.
  exitMove = exitSlide.Hide(kSlideTime).SetEase(Ease::InSine).OnComplete(this, [this] { entity.SetActive(false); });
}

void EditRoomUIView::ShowAllIconButtons() {
  PlaceIconButtons();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const DesignItemData& data = *items[index]->primaryData;
    Sprite& face = iconButtons[index]->face->Get<Image>()->sprite;
    // Read afresh on each showing, so a look bought in the picker appears on return. An item that
    // is neither bought nor paid for keeps the face it has.
    if (data.unlocked) {
      face = data.IsAllVariantUnlocked() ? unlockedAllSprite : unlockedSprite;
    } else if (data.paid) {
      face = items[index]->GetIcon().Get<IconTouchHandler>()->paidSprite;  // The same pin as in the room.
    }
  }
  SetActiveAllIconButtons(true);
  ScaleIconButtons(kSmallScale, 1, 0.2).SetEase(Ease::OutBack);
}

void EditRoomUIView::HideAllIconButtons() {
  ScaleIconButtons(1, kSmallScale, 0.16).SetEase(Ease::InSine).OnComplete(this, [this] {
    SetActiveAllIconButtons(false);
  });
}

Tween EditRoomUIView::ScaleIconButtons(double from, double to, double seconds) {
  const auto apply = [this](double scale) {
    for (Button* button : iconButtons) button->entity.SetLocalScale(scale);
  };
  apply(from);
  // Only one scale tween may run. A shrink left going would fight the new growth and then, on
  // completing, deactivate the buttons that were just brought up.
  iconButtonScale.Kill();
  return iconButtonScale = tween::Value(*this, from, to, seconds, apply);
}

void EditRoomUIView::PlaceIconButtons() const {
  // Called from LateUpdate as well, so the buttons keep to their icons when those move.
  for (std::size_t index = 0; index < items.size(); ++index) {
    iconButtons[index]->entity.SetPosition(items[index]->GetIcon().Position());
  }
}

void EditRoomUIView::SetActiveAllIconButtons(bool flag) const {
  for (Button* button : iconButtons) button->entity.SetActive(flag);
}

void EditRoomUIView::OnItemClicked(int index) {
  DesignItemView& item = *items.at(index);
  if (item.IsUnlocked()) {
    AudioManager::Play_SFX(AudioClipId::ItemSelect);
    IconClickEvent(item);
    return;
  }
  // One that is paid for but has no look yet is no more locked than its pin in the room says: edit mode makes way,
  // and its picker opens over the room, where buying it goes on as it does from there. The tap is heard as the
  // item's, as for a bought one, and not as the Done button's.
  if (item.primaryData->paid) {
    // While edit mode is still moving, Leave refuses and the tap does nothing.
    if (Leave()) IconClickEvent(item);
    return;
  }
  const std::string name = CustomLocalization::TextOf(item.primaryData->displayName);
  PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("home_edit_locked", name));
  AudioManager::Play_SFX(AudioClipId::ClickFailed);
}

}  // namespace Decor
