/*
 * Builds the quest popup: two columns of quest cards below a progress bar with chests along it, a
 * countdown and a gem counter. The code here creates the entities and hands references to the
 * popup, whose methods are called back on taps with the index of a row or chest. Rows and chests
 * are appended in index order, so that index is also their position in the popup's lists.
 */
#include "engine/motion/animator.h"
#include "meta/quests/popup_quest.h"
#include "meta/quests/quest_chests.h"
#include "meta/quests/quest_pool.h"
#include "meta/shop/gem_counter.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

constexpr std::size_t kRowCount = QuestPool::kQuestsPerDay;
constexpr Placement kRowButton{{160, 1}, {88, 42}};
constexpr Placement kChestBar{{70, 146}, {600, 26}};

QuestUIView& AddRow(PopupQuest& popup, Entity& main, std::size_t index) {
  // Cards of 422 by 63 on steps of 428 by 65 leave gaps of 6 across and 2 down.
  const Vec2 at = GridCell(index, kRowCount, 2, {428, 65}) + Vec2{0, -56};
  Entity& card = ui::AddCard(main, fmt::format("quest{}", index + 1), {at, {422, 63}}).entity;
  auto& row = card.Add<QuestUIView>();
  row.picture = ui::AddIcon(card, "picture", {}, {-180, 1}, 42);
  TextStyle style = ui::BodyStyle(15, Align::Left);
  style.lineSpacing = 0.95;
  row.descriptionText = ui::AddText(card, "description", "", style, {{-42, 13}, {222, 28}});
  const ui::ProgressBar bar = ui::AddProgressBar(card, "progress", {{-44, -12}, {218, 20}});
  row.progressBar = bar.fill;
  row.progressText = bar.text;
  // The bar brings its own text, so the size is changed afterwards on the finished style.
  row.progressText->style.size = 13;
  const ui::Indicator reward = ui::AddPrize(card, "reward", {92, 6}, 36, "icons/gem", "");
  row.gemIcon = reward.icon->entity;
  row.rewardText = reward.text;

  // The claim button, the swap button and the tick are all made at kRowButton, one over the other.
  // Which of them shows is not decided here.
  row.claimButton = ui::AddButton(card, "claim", kRowButton, {.label = ui::Localized("claim")}).button;
  ui::OnTap(row.claimButton, popup, &PopupQuest::OnClaim, index);
  ui::Pulse(row.claimButton->entity);
  const ui::ButtonParts swap = ui::AddButton(card, "swap", kRowButton, {.tone = ui::Tone::Blue});
  ui::AddIcon(*swap.face, "ad", "icons/ad", {-15, 2}, 27);
  ui::AddIcon(*swap.face, "again", "icons/replay", {16, 2}, 24);
  row.changeButton = ui::OnTap(swap.button, popup, &PopupQuest::OnRefresh, index);
  row.tick = ui::AddIcon(card, "tick", "icons/check", kRowButton.at, 40).entity;
  return row;
}

PopupQuest::Chest AddChest(PopupQuest& popup, Entity& main, std::size_t index) {
  const int needed = QuestChests::kQuestsNeeded.at(index);
  const std::string name = fmt::format("chest_{}", index + 1);
  // Places the chest where the bar's fill reaches its number of quests. The bar runs from x = 70 -
  // 300 = -230 to 370: a chest that needs every quest lies at 370, one that needs half of them at
  // 70. The division is done in double, as whole numbers would drop the fraction.
  const Vec2 at = kChestBar.at + Vec2{kChestBar.size.x * (needed / double{kRowCount} - 0.5), 6};
  PopupQuest::Chest chest;
  chest.glow = ui::AddRays(main, at, 130, ui::kAmber).entity;
  // The open picture lies at the same spot as the closed button. The first chest uses
  // "icons/chest_1_open" and "icons/chest_1".
  chest.opened = ui::AddIcon(main, "opened", fmt::format("icons/{}_open", name), at, 76).entity;
  const ui::ButtonParts closed = ui::AddPictureButton(main, name, {at, {76, 76}}, "icons/" + name);
  ui::Wiggle(closed.button->entity, 1.2);
  // Fetched after Wiggle has been applied to the same entity, so that the popup gets hold of that
  // motion.
  chest.wiggle = closed.button->entity.Get<Animator>();
  chest.button = ui::OnTap(closed.button, popup, &PopupQuest::UnboxProgress, index);
  ui::AddBadge(main, "needed", {at + Vec2{26, -24}, {32, 26}}, std::to_string(needed), "ui/badge_blue");
  return chest;
}

}  // namespace

void BuildQuestPopup(Entity& root) {
  auto& popup = root.Add<PopupQuest>();
  Entity& main =
      AddFrame(popup,
               {.title = ui::Localized("quests_title"), .size = {900, 480}, .at = {0, -22}, .tone = ui::Tone::Blue})
          .main;
  popup.timeText = AddCountdown(main, {{-334, kChestBar.at.y}, {152, 32}});
  popup.progressImage = ui::AddProgressBar(main, "progress", kChestBar, ui::Tone::Orange).fill;
  for (std::size_t i = 0; i < kRowCount; ++i) popup.questViews.emplace_back(AddRow(popup, main, i));
  for (std::size_t i = 0; i < QuestChests::kQuestsNeeded.size(); ++i) popup.chests.push_back(AddChest(popup, main, i));
  popup.currentGem = AddGemCounter(root);
}
