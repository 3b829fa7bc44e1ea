#pragma once

#include <vector>

#include "meta/rewards/reward_item.h"

/// Lays prizes out in two centred rows: currencies above, boosters below.
class RewardItemAligner {
 public:
  /// The length, in the parent's space, of one step of `Align`.
  static constexpr double kUnit = 66;

  /// Nothing for a type that the hub's item table lacks.
  Ref<RewardItemController> Add(RewardType type, int count);
  /// Takes the distance between neighbours and between the rows, and lets every item grow in.
  void Align(double titleX, double titleY) const;
  /// The currencies, then the boosters.
  std::vector<Ref<RewardItemController>> GetList() const;

  Ref<Entity> parent;
  std::vector<Ref<RewardItemController>> currencyRewards;
  std::vector<Ref<RewardItemController>> playRewards;
};
