#pragma once

#include <vector>

#include "core/ui/ui_edge_snap_position.h"
#include "engine/draw/sprite.h"

namespace Decor {

class DesignItemView;

/// Edit mode: a button over every item of the room, with which a bought one is restyled, and one paid for is given
/// its first look.
class EditRoomUIView : public Component {
 public:
  void Initialize(std::vector<Ref<DesignItemView>> roomItems);
  void Show();
  void Hide();
  void ShowAllIconButtons();
  void HideAllIconButtons();
  void SetActiveAllIconButtons(bool flag) const;
  void OnItemClicked(int index);

  /// Shown, and not on its way out.
  bool IsOpen() const { return isOpen; }

  void LateUpdate() override { PlaceIconButtons(); }

  Sprite unlockedAllSprite;  ///< For a bought item that has no variant left to pay for.
  Sprite unlockedSprite;
  Template iconButtonPrefab;  ///< Makes a `Button` whose face is the picture for an item that is not bought.
  Ref<Entity> iconButtonPackTransform;
  Ref<Button> exitButton;
  Action<DesignItemView&> IconClickEvent;

 private:
  void Exit();
  /// Leaves edit mode, but only once it stands: not while its buttons grow or shrink, nor while Done moves. False
  /// when it stays.
  bool Leave();
  void PlaceIconButtons() const;
  Tween ScaleIconButtons(double from, double to, double seconds);

  std::vector<Ref<DesignItemView>> items;
  std::vector<Ref<Button>> iconButtons;
  UIEdgeSnapPosition exitSlide;
  Tween iconButtonScale;
  Tween exitMove;
  bool isOpen = false;
};

}  // namespace Decor
