#include "decor/hud/game_ui_transition_director.h"

#include "decor/design/selected_item_info_ui_view.h"
#include "decor/design/variant_selecting_ui_view.h"
#include "decor/hud/direct_ui_view.h"
#include "decor/hud/edit_room_ui_view.h"
#include "decor/hud/room_scroll_page_view.h"

namespace Decor {

void GameUITransitionDirector::Awake() {
  variantSelectView->entity.SetActive(false);
  selectedItemInfoView->entity.SetActive(false);
  for (int number = 0; number <= static_cast<int>(UITransitionEventId::HideDialog); ++number) {
    const auto id = static_cast<UITransitionEventId>(number);
    EventDispatcher<UITransitionEventId>::Instance().RegisterEvent(id, this,
                                                                   [this, id](const std::any&) { React(id); });
  }
}

void GameUITransitionDirector::React(UITransitionEventId id) {
  using enum UITransitionEventId;
  switch (id) {
    case ItemInfoOpen:
      directView->Hide(false);
      selectedItemInfoView->Show();
      break;
    case ItemInfoUnlockConfirmed: selectedItemInfoView->Hide(false); break;
    case ItemInfoUnlockFailed: break;
    case ItemInfoClose:
      directView->Show();
      selectedItemInfoView->Hide(true);
      break;
    case ShowVariant:
      editRoomView->IsOpen() ? editRoomView->HideAllIconButtons() : HideHudAndIcons(false);
      variantSelectView->Show();
      break;
    case ApplyOrExitVariant:
      editRoomView->IsOpen() ? editRoomView->ShowAllIconButtons() : ShowHudAndIcons();
      variantSelectView->Hide(true);
      break;
    case ShowEdit:
      // Restyling costs gems, so the balance stays in sight.
      HideHudAndIcons(false);
      editRoomView->Show();
      break;
    case HideEdit:
      editRoomView->Hide();
      ShowHudAndIcons();
      break;
    case ShowRoomView:
      roomPageView->entity.SetActive(true);
      HideHudAndIcons(true);
      break;
    case HideRoomView:
      roomPageView->entity.SetActive(false);
      ShowHudAndIcons();
      break;
    case ShowDialog:
      isDialogOpen = true;
      HideHudAndIcons(true);
      break;
    case HideDialog:
      isDialogOpen = false;
      ShowHudAndIcons();
      break;
  }
}

void GameUITransitionDirector::ShowHudAndIcons() {
  directView->Show();
  SetActiveIconsVisible(true);
}

void GameUITransitionDirector::HideHudAndIcons(bool withCurrencyPanel) {
  directView->Hide(withCurrencyPanel);
  SetActiveIconsVisible(false);
}

bool GameUITransitionDirector::IsFullViewOpen() const {
  return isDialogOpen || editRoomView->IsOpen() || roomPageView->entity.ActiveSelf();
}

bool GameUITransitionDirector::IsRoomInCharge() const { return !IsFullViewOpen() && !variantSelectView->IsOpen(); }

void GameUITransitionDirector::ForceCloseAllView(bool flag) {
  SelectedItemInfoUIView& bubble = *selectedItemInfoView;
  if (bubble.IsOpen() && !bubble.staysOpen) bubble.Hide(true);

  if (!flag) {
    directView->Hide(true);
  } else if (IsRoomInCharge() && !bubble.IsOpen() && !bubble.IsPaying()) {
    directView->Show();
  } else if (!IsFullViewOpen() || editRoomView->IsOpen()) {
    directView->ShowCurrencyPanel();
  }
}

}  // namespace Decor
