#pragma once

#include <span>

#include "core/player/reward.h"
#include "scenes/ui/kit.h"

class RewardItemTable;

Sprite IconOf(RewardType type);
/// The prize's icon with its amount across its foot.
ui::Indicator AddPrize(Entity& parent, const PurchaseRewardItem& prize, Vec2 at, double size);

struct PrizeGrid {
  Vec2 at;  ///< Its middle.
  double size = 56;
  Vec2 step{76, 76};
  std::size_t columns = 8;
};

/// Every row is centred.
void AddPrizes(Entity& parent, std::span<const PurchaseRewardItem> prizes, const PrizeGrid& grid);

/// What the reward popup shows for each kind of prize.
std::shared_ptr<RewardItemTable> MakeRewardItemTable();
