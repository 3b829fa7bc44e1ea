#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/player/play_room_data.h"
#include "core/prelude.h"

class PointerDownTrigger;
class VariantElementUIView;

namespace Decor {

/// The variant picker: a button for each variant, one to apply it and one to leave.
class VariantSelectingUIView : public Component {
 public:
  struct Choice {
    Sprite picture;
    std::optional<Currency> cost;
  };

  /// Where the item stands, in the world.
  struct Spot {
    Vec2 icon;
    std::optional<Rect> looks;  ///< What any of its looks may cover.
  };

  /// The picker opens beside the icon, off the item where the screen leaves room. Only that of a bought item can be
  /// left without applying a look, by its exit button or a press beside it.
  void Setup(std::shared_ptr<const DesignItemData> data, const std::vector<Choice>& choices, Spot spot, bool isBought);
  void Show(Action<> onComplete = {});
  /// Does nothing while the picker grows or shrinks.
  void Hide(bool animation, Action<> onComplete = {});
  void SelectVariant(int index);

  bool IsOpen() const { return entity.ActiveSelf() && !isClosing; }

  void Awake() override;
  void LateUpdate() override { Place(); }

  Ref<PointerDownTrigger> exitPanel;
  Ref<Entity> selectedOutline;
  Ref<Button> applyButton;
  Ref<Button> exitButton;
  Ref<Image> applyButtonIcon;
  Sprite applySpriteNormal;
  Sprite applySpriteDisable;
  Sprite applySpriteAd;
  std::vector<Ref<VariantElementUIView>> elements;

  Action<> ShowEvent;
  std::function<bool()> ApplyPredicateEvent;
  /// Is given what to run once the variant has been applied, which may be after an ad, or never.
  Action<Action<>> ApplyValidateEvent;
  Action<> ExitEvent;
  Action<int> ChangeEvent;

 private:
  void Place();
  double HeightClearOfItem(double x, double y) const;
  void Apply();
  void Exit();
  Sprite ApplySpriteFor(int index) const;

  std::shared_ptr<const DesignItemData> itemData;
  Spot itemSpot;
  bool isStanding = true;  ///< Grown, and not on its way out: only then does it answer its buttons, or close.
  bool hasWayOut = true;   ///< The item is bought, or has no free look, so the picker may close without one applied.
  bool isClosing = false;
  bool predicateResult = false;
};

}  // namespace Decor
