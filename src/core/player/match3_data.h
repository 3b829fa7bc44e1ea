#pragma once

#include <string>
#include <vector>

#include "core/player/booster_types.h"

namespace Match3 {

/// The player's level, boosters and jewel skins. Loading makes every array long enough for its enum.
struct PlayerMatch3Data {
  static constexpr const char* kDefaultJewelPack = "jp";

  int GetIngameBoosterCount(BoosterType boosterType) const;
  int GetHeadStartBoosterCount(HeadStartBoosterType boosterType) const;
  /// A negative count spends; the result never goes below 0. Nothing is saved or announced.
  void AddIngameBooster(BoosterType boosterType, int count);
  void AddHeadStartBooster(HeadStartBoosterType boosterType, int count);

  bool operator==(const PlayerMatch3Data&) const = default;

  int level = 1;  ///< The one to play next.
  std::vector<int> ingameBooster;
  std::vector<int> headStartBoosterCounts;
  std::vector<bool> showTutorialStartBooster;  ///< Whether each booster's tutorial has been shown.
  std::vector<bool> showTutorialIngameBooster;
  std::string jewelPackId;
  std::vector<std::string> unlockedJewelPackIds;
};

}  // namespace Match3
