#pragma once

#include <string_view>

#include "core/player/booster_types.h"
#include "core/popup/popup_base.h"
#include "engine/draw/sprite.h"

class GemCounter;

/// Sells a few in-level boosters of one kind for gems, and raises `AcceptEvent` when it has.
class PopupPurchaseBooster : public Popup::PopupBase {
 public:
  /// Takes the texts themselves, not their keys.
  void SetData(Match3::BoosterType booster, std::string_view title, std::string_view desc, int cost, int amount,
               Sprite boosterSprite);
  void Buy();

  void Show() override;

  Ref<Entity> main;
  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<Text> costText;
  Ref<Text> amountText;
  Ref<Image> boosterImage;
  Ref<GemCounter> gem;

 private:
  Match3::BoosterType index = Match3::BoosterType::Hammer;
  int rewardCount = 0;
  int gemCost = 0;
};
