#pragma once

#include "core/player/booster_types.h"

/// The levels from which the boosters may be used.
namespace BoosterUtility {

/// By `Match3::HeadStartBoosterType`; 0 for any other index.
int GetHeadStartUnlockLevel(int index);
int GetIngameUnlockLevel(Match3::BoosterType type);

/// The toast for a press on a locked booster.
void TellUnlockLevel(int level);

}  // namespace BoosterUtility
