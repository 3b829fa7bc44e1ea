/*
 * Creates prize items and places them in a currency row and a booster row. Add sorts each item
 * into its row, and Align, called once all are in, computes the positions from the final row
 * sizes.
 */
#include "meta/rewards/reward_item_aligner.h"

#include "core/boot/game_hub.h"
#include "core/popup/popup_base.h"

namespace {

constexpr double kLonePrizeScale = 1.35;

void AlignRow(const std::vector<Ref<RewardItemController>>& row, double step, double y, double scale) {
  // Centres the row on 0: three items with a step of 2 stand at -2, 0 and 2, which kUnit turns
  // into -132, 0 and 132.
  double x = -step * (static_cast<double>(row.size()) - 1) / 2;
  for (const Ref<RewardItemController>& item : row) {
    item->entity.SetAnchoredPosition(Vec2{x, y} * RewardItemAligner::kUnit);
    PopupAnimationUtility::AnimateScale(item->entity, Ease::OutCubic, 0, scale, 0.5);
    x += step;
  }
}

}  // namespace

Ref<RewardItemController> RewardItemAligner::Add(RewardType type, int count) {
  const Ref<RewardItemController> item = GameHub::Instance().rewardItemTable->Get(type, parent);
  if (!item) return {};
  item->SetCount(count);
  (IsCurrency(type) ? currencyRewards : playRewards).push_back(item);
  return item;
}

void RewardItemAligner::Align(double titleX, double titleY) const {
  // A row that is alone takes the middle, where the light is.
  const double y = currencyRewards.empty() || playRewards.empty() ? 0 : titleY / 2;
  const double scale = GetList().size() == 1 ? kLonePrizeScale : 1;
  AlignRow(currencyRewards, titleX, y, scale);
  AlignRow(playRewards, titleX, -y, scale);
}

std::vector<Ref<RewardItemController>> RewardItemAligner::GetList() const {
  std::vector<Ref<RewardItemController>> all = currencyRewards;
  all.insert(all.end(), playRewards.begin(), playRewards.end());
  return all;
}
