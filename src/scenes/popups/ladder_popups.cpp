/*
 * Builds two popups that hand out prizes step by step: the daily bonus and the free gems for
 * watching ads. In both, a step is a card with a slot component, built in a fixed order of
 * highlight, prize and claimed mark, so that the prize lies between the other two. The slots go
 * into the popup's list in step order, and the buttons are tied to the popup's handlers.
 */
#include "core/util/utils.h"
#include "meta/daily/daily_rules.h"
#include "meta/daily/popup_daily_bonus.h"
#include "meta/daily/popup_free_gem_ads.h"
#include "meta/rewards/reward_item.h"
#include "meta/shop/gem_counter.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"
#include "scenes/popups/prize_pictures.h"

namespace {

// Counts from zero, so it is both the index of the last day and the number of days before it. The
// grid in AddDay uses it in the second sense.
constexpr int kLastDay = DailyBonusUtility::kDayCount - 1;
// These are pictures only; the amounts come from FreeGemAdsUtility::rewardCounts. A larger
// kStepCount needs more entries here, as missing ones would be null.
constexpr std::array<const char*, FreeGemAdsUtility::kStepCount> kGemHeaps{
    "icons/gems_1", "icons/gems_1", "icons/gems_2", "icons/gems_2", "icons/gems_3", "icons/gems_3", "icons/gems_5"};

/// The highlight of the step on offer. It goes behind the prize.
void AddHighlight(LadderSlot& slot) {
  const Vec2 size = slot.entity.Size();
  slot.selectImage = ui::AddCard(slot.entity, "today", {.size = size}, "ui/card_gold").entity;
  // The rays follow the shorter side, so they suit both shapes of card: 144.9 on a day of 170 by
  // 138, and 210 on the last day's 200 by 288.
  ui::AddRays(*slot.selectImage, {0, -4}, std::min(size.x, size.y) * 1.05, kWhite);
  AddSelection(*slot.selectImage);
}

/// The veil and tick of a step that is done. They go in front of the prize.
void AddClaimedMark(LadderSlot& slot) {
  Image& veil = ui::AddCard(slot.entity, "claimed", {.size = slot.entity.Size()}, "ui/card_green");
  // At 0.7 the prize still shows faintly through the veil.
  veil.color = kWhite.WithAlpha(0.7);
  ui::AddIcon(veil.entity, "tick", "ui/tick", {0, -4}, 56);
  slot.claimedObject = veil.entity;
}

void AddDayPrizes(Entity& card, int day) {
  const std::vector<PurchaseRewardItem> prizes = DailyBonusUtility::PrizesOf(day);
  // The day must have at least one prize, since front() is read before anything else is checked.
  // The last day and coin days show this first prize alone, while other days show the whole list.
  const PurchaseRewardItem& first = prizes.front();
  if (day == kLastDay) {
    ui::AddPrize(card, "prize", {0, -4}, 160, "icons/gems_6", AmountText(first));
    ui::AddTwinkles(card, {}, {170, 190});
  } else if (first.Type == RewardType::CurrencyCoin) {
    ui::AddPrize(card, "prize", {0, -6}, 80, day == 0 ? "icons/coins_2" : "icons/coins_4", AmountText(first));
  } else {
    AddPrizes(card, prizes, {.at = {0, -8}, .size = 66, .step = {74, 0}});
  }
}

UIDailyBonusPack& AddDay(PopupDailyBonus& popup, Entity& main, int day) {
  // The remainder keeps the index inside the grid for the last day too, where it gives 0. That
  // cell then goes unused, because the last day has a place of its own on the right.
  const Vec2 cell = GridCell(static_cast<std::size_t>(day % kLastDay), kLastDay, 3, {182, 150});
  // The last card's height of 288 equals two rows of ordinary days: a step of 150 plus a card of
  // 138.
  const Placement place =
      day == kLastDay ? Placement{{272, 32}, {200, 288}} : Placement{cell + Vec2{-106, 32}, {170, 138}};
  Entity& card =
      ui::AddCard(main, fmt::format("day{}", day + 1), place, day == kLastDay ? "ui/card_purple" : "ui/card").entity;
  auto& slot = card.Add<UIDailyBonusPack>();
  AddHighlight(slot);
  // The button is on the highlight and not on the card, so the tap belongs to the step on offer.
  // It calls the same handler as the claim button below.
  ui::OnTap(&slot.selectImage->Add<Button>(), popup, &PopupDailyBonus::Claim);
  AddDayPrizes(card, day);
  AddClaimedMark(slot);
  // The day's name and the lock are added after the claimed mark, so the veil does not cover them.
  // The name is left empty here.
  slot.dayText =
      ui::AddText(card, "day", "", ui::LabelStyle(19), {.at = {0, -21}, .size = {110, 26}, .anchor = anchor::kTop});
  slot.comingsoonText =
      ui::AddImage(card, "locked", "icons/lock", {.at = {-19, -20}, .size = {22, 22}, .anchor = anchor::kTopRight})
          .entity;
  return slot;
}

}  // namespace

void BuildDailyBonusPopup(Entity& root) {
  auto& popup = root.Add<PopupDailyBonus>();
  Entity& main =
      AddFrame(popup, {.title = ui::Localized("daily_title"), .size = {820, 476}, .at = {0, -16}, .closeButton = false})
          .main;
  // The frame is built without its close button, because closing this popup has to go through its
  // own CloseButtonPress.
  ui::OnTap(&ui::AddCloseButton(main), popup, &PopupDailyBonus::CloseButtonPress);
  for (int day = 0; day <= kLastDay; ++day) popup.dailyBonusUIPack.emplace_back(AddDay(popup, main, day));

  Entity& buttons = *(popup.claimPage = main.AddChild("buttons", {.at = {0, -170}}));
  ui::OnTap(
      ui::AddButton(buttons, "claim", {{-140, 0}, {256, 64}}, {.label = ui::Localized("claim"), .textSize = 24}).button,
      popup, &PopupDailyBonus::Claim);
  ui::OnTap(AddAdButton(buttons, "double", {{140, 0}, {256, 64}}, ui::Localized("daily_double")).button, popup,
            &PopupDailyBonus::ClaimDoubled);

  // The wait page takes the same place as the claim page, so the two would overlap if both were
  // active.
  Entity& wait = *(popup.waitPage = main.AddChild("wait", {.at = {0, -170}}));
  ui::AddText(wait, "caption", ui::Localized("daily_next"), ui::LabelStyle(22), {{0, 26}, {600, 30}});
  popup.nextRewardTime = AddCountdown(wait, {{4, -14}, {176, 36}});
}

void BuildFreeGemsPopup(Entity& root) {
  auto& popup = root.Add<PopupFreeGemAds>();
  Entity& main =
      AddFrame(popup, {.title = ui::Localized("free_gems_title"), .size = {860, 420}, .tone = ui::Tone::Purple}).main;
  ui::AddIcon(main, "picture", "icons/free_gems", {-320, 122}, 110);
  ui::AddText(main, "pitch", ui::Localized("free_gems_body"), ui::BodyStyle(), {{10, 118}, {520, 62}});
  for (std::size_t step = 0; step < kGemHeaps.size(); ++step) {
    // One row with a step of 114 leaves 10 between cards. The seven heaps span 6 * 114 + 104 =
    // 788, within the frame's 860.
    const Vec2 at = GridCell(step, kGemHeaps.size(), kGemHeaps.size(), {114, 0}) + Vec2{0, -18};
    Entity& card = ui::AddCard(main, fmt::format("step{}", step + 1), {at, {104, 148}}, "ui/card_purple").entity;
    auto& slot = card.Add<UIFreeGemAdReward>();
    AddHighlight(slot);
    ui::AddPrize(card, "prize", {0, 8}, 90, kGemHeaps.at(step),
                 Utils::GetCurrencyNumberString("x", FreeGemAdsUtility::rewardCounts.at(step)));
    AddClaimedMark(slot);
    popup.freeGemAdRewards.emplace_back(slot);
  }
  ui::OnTap(AddAdButton(main, "watch", {{0, -146}, {280, 64}}, ui::Localized("free_gems_watch")).button, popup,
            &PopupFreeGemAds::WatchAds);
  popup.gems = AddGemCounter(root);
}
