/*
 * Builds the wheel popup: the wheel on the left and, on the right, two pages in the same place,
 * one for a spin that is ready and one for the wait until the next. Both pages are built at once
 * and handed to the popup, and the choice between them is not made here. The wheel's prizes come
 * from SpinUtility, in the order in which they are laid around the face. Taps start a spin or ask
 * for another one by ad or gems.
 */
#include "engine/ui/layout_row.h"
#include "meta/daily/daily_rules.h"
#include "meta/daily/popup_spin.h"
#include "meta/rewards/reward_item.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"
#include "scenes/popups/prize_pictures.h"

namespace {

constexpr Placement kPage{{206, -20}, {310, 380}};

/// The amount lies at the rim, where the sector is widest. Picture and amount stay upright while the wheel turns, so
/// that a booster looks as it does everywhere else and no amount is read upside down.
void AddSector(PopupSpin& popup, Entity& face, const PurchaseRewardItem& prize, double turn) {
  // The sector turns about the middle of the face, so a picture at {0, 86} and an amount at {0,
  // 138} land on circles of those radii.
  Entity& sector = face.AddChild("prize").SetLocalRotation(-turn);
  // Each prize adds two entries, picture and amount. They inherit the turn of sector and face, and
  // the popup needs these pointers to counter it.
  popup.uprightParts.push_back(&ui::AddIcon(sector, "icon", IconOf(prize.Type), {0, 86}, 56).entity);
  popup.uprightParts.push_back(
      &ui::AddText(sector, "amount", AmountText(prize), ui::OutlinedStyle(27), {{0, 138}, {96, 40}}).entity);
}

void AddWheel(PopupSpin& popup, Entity& main) {
  Entity& wheel = main.AddChild("wheel", {.at = {-178, -26}}).SetLocalScale(0.94);
  Entity& face = ui::AddImage(wheel, "face", "ui/wheel_face").entity;
  // The face turns anticlockwise, so the prizes that come under the needle later lie further clockwise.
  double turn = SpinUtility::kSectorDegrees / 2;
  // Turning the face by half a sector cancels the first prize's own turn, so that prize starts at
  // the top under the needle. With sectors of 45 degrees, say, the face is at 22.5 and the first
  // prize at -22.5, which gives 0; the second is at -67.5, which gives -45. This must precede the
  // loop, which changes `turn`.
  popup.spinCircle = face.SetLocalRotation(turn);
  for (const PurchaseRewardItem& prize : SpinUtility::kPrizes) {
    AddSector(popup, face, prize, turn);
    turn += SpinUtility::kSectorDegrees;
  }
  // Rim and needle belong to the wheel and not to its face, so they stay put while the face turns.
  ui::AddImage(wheel, "rim", "ui/wheel_rim");
  popup.needle = ui::AddPivoted(wheel, "needle", "ui/wheel_needle", {0, 196}).entity;
}

void AddSpinPage(PopupSpin& popup, Entity& page) {
  AddShowpiece(page, "icons/gift", {0, 96}, 140);
  ui::AddText(page, "pitch", ui::Localized("spin_body"), ui::BodyStyle(), {{0, -36}, {300, 96}});
  const ui::ButtonParts spin = ui::AddButton(page, "spin", {{0, -138}, {260, 76}}, {.label = ui::Localized("spin_go")});
  popup.spinBtn = ui::OnTap(spin.button, popup, &PopupSpin::StartSpin);
}

void AddCooldownPage(PopupSpin& popup, Entity& page) {
  Entity& wait = ui::AddInset(page, "wait", {{0, 116}, {300, 124}}).entity;
  ui::AddText(wait, "caption", ui::Localized("spin_next"), ui::BodyStyle(21), {{0, 26}, {276, 52}});
  popup.cooldownTimeText = AddCountdown(wait, {{4, -28}, {176, 36}});
  ui::AddText(page, "offer", ui::Localized("spin_again"), ui::BodyStyle(), {{0, 10}, {300, 60}});

  Entity& buttons = page.AddChild("buttons", {.at = {0, -100}});
  buttons.Add<LayoutRow>(12, LayoutRow::Axis::Vertical);
  // Only a size: the layout row places the buttons, so both can share this.
  const Placement button{.size = {280, 64}};
  popup.spinAdsButton = ui::OnTap(AddAdButton(buttons, "watch", button, ui::Localized("spin_free")).button, popup,
                                  &PopupSpin::ButtonSpinAds);
  ui::OnTap(AddGemButton(buttons, "buy", button, PopupSpin::spinGemCost, ui::Localized("shop_buy")).button, popup,
            &PopupSpin::ButtonSpinGem);
}

}  // namespace

void BuildSpinPopup(Entity& root) {
  auto& popup = root.Add<PopupSpin>();
  Entity& main =
      AddFrame(popup,
               {.title = ui::Localized("spin_title"), .size = {820, 480}, .at = {0, -16}, .tone = ui::Tone::Orange})
          .main;
  AddWheel(popup, main);
  // The field is set before the page is filled, because the next call reads the page through it.
  popup.availablePopup = main.AddChild("ready", kPage);
  AddSpinPage(popup, *popup.availablePopup);
  popup.cooldownPopup = main.AddChild("cooldown", kPage);
  AddCooldownPage(popup, *popup.cooldownPopup);
  AddGemCounter(root);
}
