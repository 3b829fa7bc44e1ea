#pragma once

#include "decor/hud/ui_transition_event.h"

namespace Decor {

class DirectUIView;
class EditRoomUIView;
class RoomScrollPageView;
class SelectedItemInfoUIView;
class VariantSelectingUIView;

/// Decides which of the home scene's views is shown.
class GameUITransitionDirector : public Component {
 public:
  /// False takes the HUD away, as for a popup. True brings back as much of it as the open view leaves room for.
  /// Both close the price bubble.
  void ForceCloseAllView(bool flag);
  /// No picker, edit mode, room page or dialogue stands in for the HUD and the icons.
  bool IsRoomInCharge() const;

  void Awake() override;

  Ref<VariantSelectingUIView> variantSelectView;
  Ref<SelectedItemInfoUIView> selectedItemInfoView;
  Ref<EditRoomUIView> editRoomView;
  Ref<DirectUIView> directView;
  Ref<RoomScrollPageView> roomPageView;
  Action<bool> SetActiveIconsVisible;

 private:
  void React(UITransitionEventId id);
  void ShowHudAndIcons();
  void HideHudAndIcons(bool withCurrencyPanel);
  bool IsFullViewOpen() const;

  bool isDialogOpen = false;
};

}  // namespace Decor
