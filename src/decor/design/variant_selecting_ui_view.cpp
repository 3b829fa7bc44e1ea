#include "decor/design/variant_selecting_ui_view.h"

#include <algorithm>
#include <ranges>

#include "core/popup/popup_base.h"
#include "core/ui/ui_edge_snap_position.h"
#include "decor/design/selected_item_info_ui_view.h"
#include "decor/design/variant_element_ui_view.h"
#include "decor/hud/ui_transition_event.h"
#include "decor/items/item_touch.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Decor {
namespace {

constexpr double kScreenMargin = 5;
constexpr double kGapToItem = 6;
constexpr double kCurrencyBarHeight = 48;  ///< It stays in sight above the picker.
constexpr double kBottomRowHeight = 90;    ///< Edit mode's Done button stays in sight below it.

}  // namespace

void VariantSelectingUIView::Awake() {
  for (int index = 0; index < std::ssize(elements); ++index) {
    elements[index]->button->onClick.Add(this, [this, index] {
      if (!isClosing) SelectVariant(index);
    });
  }
  applyButton->onClick.Add(this, [this] { Apply(); });
  exitButton->onClick.Add(this, [this] { Exit(); });
}

void VariantSelectingUIView::Setup(std::shared_ptr<const DesignItemData> data, const std::vector<Choice>& choices,
                                   Spot spot, bool isBought) {
  itemData = std::move(data);
  itemSpot = spot;
  for (std::size_t index = 0; index < elements.size(); ++index) {
    elements[index]->entity.SetActive(index < choices.size());
    if (index < choices.size()) elements[index]->Setup(choices[index].picture, choices[index].cost);
  }
  // The price of an item not yet bought is gone already: it is left only with a look chosen, so that it is never
  // taken for unbought. Should a table give it no free look, the way out stays, since a player short of gems and
  // ads could otherwise never leave.
  const auto costsNothing = [this](int index) {
    return itemData->IsVariantUnlocked(index) || itemData->IsVariantFree(index);
  };
  hasWayOut = isBought || std::ranges::none_of(std::views::iota(0, static_cast<int>(choices.size())), costsNothing);
  exitButton->entity.SetActive(hasWayOut);
  exitPanel->OnPointerDownAction = hasWayOut ? Action<>{this, [this] { Exit(); }} : nullptr;
  Place();
}

void VariantSelectingUIView::Place() {
  const Vec2 wanted = entity.SetPosition(BesideIcon(itemSpot.icon, 15)).LocalPosition();
  const double limit = (UIUtility::GetCanvasSize().x - entity.Size().x) / 2;
  const double x = std::abs(wanted.x) > limit ? std::copysign(limit - kScreenMargin, wanted.x) : wanted.x;
  entity.SetLocalPosition({x, HeightClearOfItem(x, wanted.y)});
}

// A tall item reaches well below its icon, and the picker would hide the very thing that it restyles. It moves below
// the item, or above it, whichever the screen has room for first; where neither has, it hides as little as it can.
double VariantSelectingUIView::HeightClearOfItem(double x, double y) const {
  if (!itemSpot.looks || !entity.Parent()) return y;
  const Affine& toCanvas = entity.Parent()->ToWorld();
  const Vec2 corner0 = toCanvas.ApplyInverse(itemSpot.looks->min);
  const Vec2 corner1 = toCanvas.ApplyInverse(itemSpot.looks->max);
  const Rect item{glm::min(corner0, corner1), glm::max(corner0, corner1)};
  const Vec2 half = entity.Size() / 2.0;
  if (x - half.x >= item.max.x || x + half.x <= item.min.x) return y;
  const auto hidden = [&](double at) {
    return std::max(0.0, std::min(at + half.y, item.max.y) - std::max(at - half.y, item.min.y));
  };
  if (hidden(y) == 0) return y;

  const double canvasHalfHeight = UIUtility::GetCanvasSize().y / 2;
  const double lowest = -canvasHalfHeight + kBottomRowHeight + half.y;
  const double highest = canvasHalfHeight - kCurrencyBarHeight - half.y;
  const double below = item.min.y - kGapToItem - half.y;
  const double above = item.max.y + kGapToItem + half.y;
  const bool belowFits = below >= lowest;
  const bool aboveFits = above <= highest;
  if (itemSpot.icon.y > 0 ? belowFits : belowFits && !aboveFits) return below;
  if (aboveFits) return above;
  double best = y;
  for (const double at : {std::clamp(below, lowest, highest), std::clamp(above, lowest, highest)}) {
    if (hidden(at) < hidden(best)) best = at;
  }
  return best;
}

void VariantSelectingUIView::Show(Action<> onComplete) {
  isStanding = isClosing = false;
  entity.SetActive(true);
  exitPanel->entity.SetActive(true);
  PopupAnimationUtility::AnimateScale(entity, Ease::OutBack, 0.25, 1, 0.25)
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        isStanding = true;
        onComplete();
      });
  ShowEvent();
}

void VariantSelectingUIView::Hide(bool animation, Action<> onComplete) {
  if (!isStanding) return;
  exitPanel->OnPointerDownAction = nullptr;
  const auto deactivate = [this] {
    entity.SetActive(false);
    exitPanel->entity.SetActive(false);
  };
  if (!animation) {
    entity.SetLocalScale(0);
    deactivate();
    return;
  }
  isStanding = false;
  isClosing = true;
  tween::Scale(entity, 0.25, 0.15).SetEase(Ease::InSine).OnComplete(this, [=, onComplete = std::move(onComplete)] {
    onComplete();
    deactivate();
  });
}

void VariantSelectingUIView::SelectVariant(int index) {
  index = std::clamp(index, 0, static_cast<int>(elements.size()) - 1);
  selectedOutline->SetPosition(elements[index]->entity.Position());
  ChangeEvent(index);
  predicateResult = ApplyPredicateEvent();
  applyButtonIcon->sprite = ApplySpriteFor(index);
}

Sprite VariantSelectingUIView::ApplySpriteFor(int index) const {
  if (!predicateResult) return applySpriteDisable;
  const bool needsAd = !itemData->IsVariantUnlocked(index) && index < std::ssize(itemData->variantCosts) &&
                       itemData->variantCosts[index].type == CurrencyType::Ads;
  return needsAd ? applySpriteAd : applySpriteNormal;
}

// Neither button answers while the picker cannot hide: it would be left open over an item that is done with.
void VariantSelectingUIView::Apply() {
  if (isStanding && predicateResult)
    ApplyValidateEvent({this, [] { Notify(UITransitionEventId::ApplyOrExitVariant); }});
}

void VariantSelectingUIView::Exit() {
  if (!isStanding || !hasWayOut) return;
  ExitEvent();
  Notify(UITransitionEventId::ApplyOrExitVariant);
}

}  // namespace Decor
