#pragma once

#include <vector>

#include "core/ui/ui_edge_snap_position.h"

class LocalizationText;

namespace Decor {

/// The home scene's HUD. It slides its elements over the edges of the screen, so each is anchored to its edge.
class DirectUIView : public Component {
 public:
  void Show();
  void Hide(bool withCurrencyPanel);
  void ShowCurrencyPanel();

  void Awake() override;
  void Start() override;

  // The top edge
  Ref<Entity> currencyPanel;
  Ref<Entity> settingButton;
  Ref<Entity> fanpageButton;
  // The bottom edge
  Ref<Entity> playButton;
  Ref<Entity> roomViewButton;
  Ref<Entity> editItemsButton;
  Ref<Entity> dailyBonus;
  Ref<Entity> dailyQuest;
  // The left edge
  Ref<Entity> starterPack;
  Ref<Entity> weeklyPack;
  Ref<Entity> monthlyPack;
  Ref<Entity> removeAds;
  // The right edge
  Ref<Entity> freeGemAd;
  Ref<Entity> piggyBank;
  Ref<Entity> spinButton;

  Ref<LocalizationText> levelText;  ///< On the play button; its text has the level's number put in.
  /// In the currency panel: where a payment flies from.
  Ref<Image> coinIcon;
  Ref<Image> gemIcon;
  double animateDuration = 0.25;

 private:
  void MakeSlides();
  void BindButtons();
  void ChoosePackButton() const;

  UIEdgeSnapPosition currencySlide;
  std::vector<UIEdgeSnapPosition> buttonSlides;
};

}  // namespace Decor
