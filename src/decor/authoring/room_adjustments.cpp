/*
 * Two components whose `Execute` changes a room in place: one lowers unlock costs, the other
 * scales the local positions of an object's children.
 */
#include "decor/authoring/room_adjustments.h"

#include "decor/items/design_item_view.h"

namespace {

constexpr int kLowestCap = 300;
constexpr int kHighestCap = 1800;
constexpr int kPriceStep = 10;
constexpr double kSpread = 1.5873016;

}  // namespace

void ReduceItemCost::Execute() const {
  std::vector<int*> costs;
  int low = 0;
  int high = 1;
  for (const Entity* child : entity.Children()) {
    const Ref<Decor::DesignItemView> item = child->Get<Decor::DesignItemView>();
    if (!item) continue;
    int& cost = item->primaryData->costToUnlock.value;
    costs.push_back(&cost);
    low = std::min(low, cost);
    high = std::max(high, cost);
  }
  // Past this point `high` exceeds `low`, so the share below never divides by zero.
  if (high <= kHighestCap) return;

  for (int* cost : costs) {
    const double share = Clamp01((static_cast<double>(*cost) - low) / (static_cast<double>(high) - low));
    // With a highest cost of 3600, an item at 1800 has a share of 0.5 and drops to 1050; one at
    // 200 has a cap of 380 and stays.
    const int cap = kPriceStep * static_cast<int>((kLowestCap + (kHighestCap - kLowestCap) * share) / kPriceStep);
    const int reduced = std::min(*cost, cap);
    Log::Info("{} -> {}", *cost, reduced);
    *cost = reduced;
  }
}

void UtilityWindow::Execute() const {
  for (Entity* child : item->Children()) child->SetLocalPosition(child->LocalPosition() * kSpread);
}
