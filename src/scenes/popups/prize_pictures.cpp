/*
 * Turns reward types into pictures, both for prizes drawn straight into a popup and for the
 * templates from which reward items are built. Everything rests on one array of icons indexed by
 * the numeric value of a reward type: the prize functions look icons up in it, and the table of
 * templates is made by walking it. That table holds functions, so nothing is drawn until one of
 * them is called with an entity.
 */
#include "scenes/popups/prize_pictures.h"

#include <array>

#include "engine/draw/particle_system.h"
#include "meta/rewards/collect_particles.h"
#include "meta/rewards/reward_item.h"
#include "scenes/popups/popup_parts.h"

namespace {

/// In the order of `RewardType`.
constexpr std::array kIcons{"icons/coin",        "icons/gem",          "icons/heart",      "icons/heart_unlimited",
                            "icons/start_moves", "icons/start_rocket", "icons/start_bomb", "icons/hammer",
                            "icons/rocket_v",    "icons/rocket_h",     "icons/bomb",       "icons/shuffle"};
constexpr double kItemSize = 104;

// The amount begins as an empty text, because a template is made for a type and not for a prize of
// a certain size.
void DressItem(RewardItemController& item, Sprite picture) {
  Entity& root = item.entity;
  item.glow = root.AddChild("light");
  ui::AddGlow(*item.glow, {}, kItemSize * 1.9, ui::kSunshine.WithAlpha(0.6));
  item.parentParticleSystem = root.AddChild("sparkles")
                                  .Add<ParticleSystem>(ParticleSettings{
                                      .sprites = {"ui/sparkle"},
                                      .colors = {kWhite, ui::kSunshine},
                                      .rate = 9,
                                      .loop = true,
                                      .lifetime = {0.6, 1.1},
                                      .size = {12, 26},
                                      .speed = {10, 40},
                                      .radius = {30, 60},
                                      .sizeOverLife = {{0, 0}, {0.3, 1}, {1, 0}},
                                      .worldSpace = true,
                                  });
  item.spriteRenderer = ui::AddIcon(root, "icon", picture, {0, 8}, kItemSize);
  item.textMesh = ui::AddText(root, "amount", "", ui::NumberStyle(32), {{0, -52}, {128, 44}});
}

/// Coins and gems are shown as a heap, which pours into the bar one by one.
Template HeapOf(RewardType type, Sprite heap) {
  // Both values are captured by copy, since the function runs after HeapOf has returned.
  return [type, heap](Entity& root) {
    auto& item = root.Add<RewardItemParticle>();
    DressItem(item, heap);
    // Has to follow DressItem, which creates the picture at {0, 8} and 104 across. The heap
    // becomes 1.3 * 104 = 135.2 across and moves up to 22.
    item.spriteRenderer->entity.SetSize(Vec2{1.3, 1.3} * kItemSize).SetAnchoredPosition({0, 22});
    item.collectParticles = AddStream(root, IconOf(type));
  };
}

}  // namespace

// A type beyond the array makes at() throw instead of reading past the end, so a new reward type
// needs its icon at the matching position.
Sprite IconOf(RewardType type) { return kIcons.at(static_cast<std::size_t>(type)); }

ui::Indicator AddPrize(Entity& parent, const PurchaseRewardItem& prize, Vec2 at, double size) {
  return ui::AddPrize(parent, "prize", at, size, IconOf(prize.Type), AmountText(prize));
}

void AddPrizes(Entity& parent, std::span<const PurchaseRewardItem> prizes, const PrizeGrid& grid) {
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    AddPrize(parent, prizes[i], grid.at + GridCell(i, prizes.size(), grid.columns, grid.step), grid.size);
  }
}

std::shared_ptr<RewardItemTable> MakeRewardItemTable() {
  auto table = std::make_shared<RewardItemTable>();
  // Relies on the types counting up from 0 without gaps, as the index is cast straight to a type.
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    const auto type = static_cast<RewardType>(i);
    table->data[type] = [type](Entity& root) { DressItem(root.Add<RewardItemController>(), IconOf(type)); };
  }
  // These replace the plain templates that the loop has just stored for coins and gems, so they
  // must stay after it.
  table->data[RewardType::CurrencyCoin] = HeapOf(RewardType::CurrencyCoin, "icons/coins_3");
  table->data[RewardType::CurrencyGem] = HeapOf(RewardType::CurrencyGem, "icons/gems_3");
  return table;
}
