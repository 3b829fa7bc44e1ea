/*
 * Turns each transition event into the showing and hiding of views, so that the views need not
 * know of one another. Events come through the shared dispatcher and end in React, which also
 * keeps the dialogue flag; whether another view is open is asked of that view. ForceCloseAllView
 * is called from outside, for popups and the celebration, and uses the same state to work out how
 * much of the HUD may return.
 */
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
  // Registers each number from 0 to HideDialog, so HideDialog has to stay the last id and the ids
  // must have no gaps. One added after it would not be heard.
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
    // Only the bubble goes. The HUD that ItemInfoOpen took away stays out until a later event
    // shows it.
    case ItemInfoUnlockConfirmed: selectedItemInfoView->Hide(false); break;
    case ItemInfoUnlockFailed: break;
    case ItemInfoClose:
      directView->Show();
      selectedItemInfoView->Hide(true);
      break;
    case ShowVariant:
      if (editRoomView->IsOpen()) {
        editRoomView->HideAllIconButtons();
        // Edit mode put the bar away, but a look may cost gems: the picker shows the balance wherever it opens.
        directView->ShowCurrencyPanel();
      } else {
        HideHudAndIcons(false);
      }
      variantSelectView->Show();
      break;
    case ApplyOrExitVariant:
      // The picker gives way to wherever it was opened from: edit mode gets its buttons back and
      // loses the balance again, while the room gets its HUD and icons.
      if (editRoomView->IsOpen()) {
        editRoomView->ShowAllIconButtons();
        directView->Hide(true);
      } else {
        ShowHudAndIcons();
      }
      variantSelectView->Hide(true);
      break;
    case ShowEdit:
      HideHudAndIcons(true);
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
  // A bubble with staysOpen set is left alone, and then counts as open in the test below.
  if (bubble.IsOpen() && !bubble.staysOpen) bubble.Hide(true);

  if (!flag) {
    directView->Hide(true);
  } else if (IsRoomInCharge() && !bubble.IsOpen() && !bubble.IsPaying()) {
    directView->Show();
  } else if (!IsFullViewOpen() || (editRoomView->IsOpen() && variantSelectView->IsOpen())) {
    // Reached with a picker open, or with the bubble up or paying: just the balance returns. Edit
    // mode by itself, a room page or a dialogue alone gets nothing.
    directView->ShowCurrencyPanel();
  }
}

}  // namespace Decor
