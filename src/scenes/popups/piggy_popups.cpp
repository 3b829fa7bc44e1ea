/*
 * Lays out the piggy bank and the popup that pays new gems into it. The bank has two pages, one
 * for filling and one for the sale, on top of which lie the saved amount and the progress bar that
 * both share. The collecting popup gets its gems ready but hidden, along with three points that
 * mark their way from the bonus to the pig. Texts that depend on the player's bank are stored in
 * the popup and left for it to fill.
 */
#include "meta/piggy/popup_piggy_bank.h"
#include "meta/piggy/popup_piggy_bank_collect.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

constexpr Color kPink = Rgb(0xffc2d4);  ///< The light around the pig.
constexpr Vec2 kPig{-190, 52};
constexpr double kPigSize = 210;
constexpr double kWordsX = 126;
// Used by both pages, whose pigs also stand in the same place, so one page at a time can be shown.
constexpr Placement kButton{{0, -166}, {240, 64}};

void AddFillingPage(PopupPiggyBank& popup, Entity& page) {
  ui::AddGlow(page, kPig, 300, kPink);
  ui::Bob(ui::AddIcon(page, "pig", "icons/piggy", kPig, kPigSize).entity);
  popup.normalText = ui::AddText(page, "words", "", ui::BodyStyle(), {{kWordsX, 48}, {350, 130}});
  ui::OnTap(ui::AddButton(page, "play", kButton, {.label = ui::Localized("piggy_play")}).button, popup,
            &PopupPiggyBank::Play);
}

void AddSalePage(PopupPiggyBank& popup, Entity& page) {
  AddShowpiece(page, "icons/piggy_full", kPig, kPigSize);
  ui::AddText(page, "words", ui::Localized("piggy_sale"), ui::BodyStyle(), {{kWordsX, 66}, {350, 94}});
  popup.timeText = AddCountdown(page, {{kWordsX, -8}, {170, 34}});
  const ui::ButtonParts buy = AddPriceButton(page, kButton);
  popup.priceText = buy.label;
  popup.buyButton = ui::OnTap(buy.button, popup, &PopupPiggyBank::BuyBank);
}

/// An amount under a notch in the bar.
Text& AddMark(Entity& fill, std::string name, Vec2 side) {
  Text& amount =
      ui::AddText(fill, std::move(name), "", ui::LabelStyle(20), {.at = {0, -32}, .size = {70, 26}, .anchor = side});
  // The gem's offset of 32 undoes the label's -32, so the gem sits on the end of the bar while the
  // amount stays below it.
  ui::AddIcon(amount.entity, "gem", "icons/gem", {0, 32}, 36);
  return amount;
}

}  // namespace

void BuildPiggyBankPopup(Entity& root) {
  auto& popup = root.Add<PopupPiggyBank>();
  Entity& main = AddFrame(popup, {.title = ui::Localized("piggy_title"), .size = {700, 456}, .at = {0, -14}}).main;
  // Stretched over the panel, so that positions on a page and on the panel mean the same spot.
  popup.fillingPage = main.AddChild("filling").Stretch();
  AddFillingPage(popup, *popup.fillingPage);
  popup.salePage = main.AddChild("sale").Stretch();
  AddSalePage(popup, *popup.salePage);
  popup.gemText =
      ui::AddAmount(main, "saved", {{kWordsX + 22, 142}, {160, 48}}, "icons/gem", "", ui::NumberStyle(40)).text;

  // Has to come before the marks, which hang from the left and right ends of this fill.
  popup.progressImage = ui::AddProgressBar(main, "progress", {{-8, -80}, {580, 30}}, ui::Tone::Purple).fill;
  popup.minGemText = AddMark(popup.progressImage->entity, "least", anchor::kLeft);
  popup.maxGemText = AddMark(popup.progressImage->entity, "most", anchor::kRight);
}

void BuildPiggyCollectPopup(Entity& root) {
  auto& popup = root.Add<PopupPiggyBankCollect>();
  Entity& main = root.AddChild("main", {.size = {760, 440}});
  ui::AddRays(main, {90, -30}, 460, kPink.WithAlpha(0.8));
  ui::AddRibbon(main, ui::Localized("piggy_title"), 440);
  // The start lies in the middle of the bonus below, the second point high up between the two
  // sides, and the last within the pig's picture, 50 to the right of its middle and 40 above.
  // Moving the bonus or the pig means moving its point too. The gems share the same parent, so
  // these positions hold for them unchanged.
  popup.sourceTransform = main.AddChild("source", {.at = {-230, 0}});
  popup.controlTransform = main.AddChild("control", {.at = {-20, 250}});
  popup.targetTransform = main.AddChild("slot", {.at = {140, 10}});

  Entity& bonus = main.AddChild("bonus", {.at = {-230, 0}});
  ui::AddGlow(bonus, {}, 220, Rgb(0xc9a2ff));
  ui::AddIcon(bonus, "gems", "icons/gems_3", {0, 10}, 140);
  popup.bonusText = ui::AddText(bonus, "amount", "", ui::NumberStyle(42), {{0, -70}, {140, 56}});

  for (int i = 0; i < PopupPiggyBankCollect::kGemCount; ++i) {
    Entity& gem = ui::AddIcon(main, "gem", "icons/gem", {}, 54).entity;
    gem.SetActive(false);
    popup.collectGemTransforms.emplace_back(gem);
  }
  // Added after the gems and so drawn over them: a gem that reaches the slot disappears behind the
  // pig.
  popup.pigImage = ui::AddIcon(main, "pig", "icons/piggy", {90, -30}, 270);
  popup.gemText = ui::AddPill(main, "saved", {{96, -186}, {170, 48}}, "icons/gem").text;
}
