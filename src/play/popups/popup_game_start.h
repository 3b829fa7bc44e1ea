#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/player/booster_types.h"
#include "meta/shop/trade_popup.h"

class GoalList;
class HeadStartBoosterView;

/// Shows the coming level's goals, offers the head-start boosters and starts the level. In the level scene it is the
/// retry popup, and closing it leads home.
class PopupGameStart : public TradePopup {
 public:
  static constexpr int kBoosterGemCost = 20;
  using Selection = std::array<bool, Match3::kHeadStartBoosterTypeCount>;

  void Awake() override;
  void Close(bool forceDestroying) override;

  void OnBoosterPressed(int index);
  void OnEventButtonGamePlay();
  void OnEventButtonGamePlay3Moves();
  /// Spends the selected boosters on the level that has just been loaded.
  static void ProcessBoosterCount(const Selection& selected);

  Ref<Text> TextLevel;
  Ref<Text> PlayButtonText;
  Ref<Text> Play3MovesButtonText;
  Ref<GoalList> goals;
  Ref<Entity> comingSoonNote;  ///< Past the last level, it takes the place of all of `levelParts`.
  /// What only a level that exists has: its goals, the head starts, the play buttons, the gem balance.
  std::vector<Ref<Entity>> levelParts;
  std::shared_ptr<Material> disableMaterial;
  std::array<Ref<HeadStartBoosterView>, Match3::kHeadStartBoosterTypeCount> headStartBoosterViews;

 private:
  bool IsBusy() const override { return reloadMatch3Scene || TradePopup::IsBusy(); }
  /// When it answers false, it has told the player why.
  bool MayStart() const;
  /// Takes no more input, and returns what loads the level.
  Action<> Commit();

  Selection boosterSelected{};
  bool isRetryState = false;
  bool reloadMatch3Scene = false;
};
