#pragma once

#include <vector>

#include "meta/shop/trade_popup.h"

class CountdownLabel;
class GemCounter;
class Quest;

/// One row of the quest list.
class QuestUIView : public Component {
 public:
  void SetupWithQuest(const Quest& quest);

  Ref<Image> picture;
  Ref<Entity> gemIcon;
  Ref<Text> descriptionText;
  Ref<Text> progressText;
  Ref<Text> rewardText;
  Ref<Image> progressBar;
  Ref<Button> claimButton;
  Ref<Button> changeButton;
  Ref<Entity> tick;
};

/// The day's quests and their chests. It raises `PreAnimateHideEvent`.
class PopupQuest : public TradePopup {
 public:
  struct Chest {
    Ref<Button> button;
    Ref<Entity> opened;  ///< Takes the place of the button.
    Ref<Entity> glow;    ///< These two show that it can be opened.
    Ref<Animator> wiggle;
  };

  void OnClaim(std::size_t index);
  /// Swaps an unfinished quest for another, for an ad.
  void OnRefresh(std::size_t index);
  void UnboxProgress(std::size_t chest);
  void UpdateAllQuestViews();

  void Show() override;
  void Close(bool forceDestroying) override;

  std::vector<Ref<QuestUIView>> questViews;
  std::vector<Chest> chests;
  Ref<GemCounter> currentGem;
  Ref<CountdownLabel> timeText;
  Ref<Image> progressImage;

 protected:
  bool IsBusy() const override;
};
