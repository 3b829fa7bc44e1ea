/*
 * Lays out the starter, weekly and monthly pack popups, which differ in their product, pitch and
 * tone. Each builder adds its own popup component and passes it with the shipped product to
 * `LayOutPack`, which needs it for the frame and the buy button. Both price texts are stored in
 * the popup without an amount. The monthly pack uses the returned panel to add a countdown.
 */
#include "meta/offers/pack_popups.h"

#include "meta/shop/shop_catalog.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"
#include "scenes/popups/prize_pictures.h"

namespace {

// The columns of a panel that reaches from -380 to 380: the picture, 230 wide, covers -320 to -90,
// and the contents, 390 wide, cover -55 to 335.
constexpr double kPictureX = -205;
constexpr double kContentsX = 140;

Text& AddCrossedOutPrice(Entity& parent, Vec2 at) {
  Text& price = ui::AddText(parent, "usual_price", "", ui::CaptionStyle(27), {at, {124, 36}});
  // A child of the price, so it moves and hides with it. Its length is fixed and does not follow
  // the text.
  Image& line = ui::AddImage(price.entity, "line", "ui/rounded", {.size = {104, 2.5}});
  line.color = ui::kRed.WithAlpha(0.85);
  line.entity.SetLocalRotation(9);
  return price;
}

/// Gives the panel.
Entity& LayOutPack(PackPopup& popup, const ShopProduct& pack, const char* pitch, ui::Tone tone) {
  popup.RewardData = pack;
  popup.discountPercent = pack.discountPercent;
  Entity& main = AddFrame(popup, {.title = ui::Localized(pack.Name), .size = {760, 430}, .tone = tone}).main;
  AddShowpiece(main, pack.picture, {kPictureX, 0}, 230);
  ui::AddBurst(main, "discount", {kPictureX - 92, 118}, 104, fmt::format("-{}%", pack.discountPercent));

  ui::AddText(main, "pitch", ui::Localized(pitch), ui::BodyStyle(21), {{kContentsX, 134}, {390, 56}});
  Entity& contents = ui::AddInset(main, "contents", {{kContentsX, -4}, {390, 196}}).entity;
  // Three columns of 120 and two rows of 90 take 360 x 180 of the 390 x 196 hollow. A seventh
  // prize would start a third row, which no longer fits.
  AddPrizes(contents, pack.RewardItems, {.at = {0, 5}, .size = 66, .step = {120, 90}, .columns = 3});

  popup.fakePriceText = AddCrossedOutPrice(main, {kContentsX - 124, -146});
  const ui::ButtonParts buy = AddPriceButton(main, {{kContentsX + 74, -148}, {230, 68}});
  ui::Pulse(buy.button->entity, 0.04);
  popup.priceText = buy.label;
  ui::OnTap(buy.button, popup, &PackPopup::BuyPack);
  return main;
}

}  // namespace

void BuildStarterPackPopup(Entity& root) {
  LayOutPack(root.Add<PopupStarterPack>(), ShopCatalog::Shipped().starterPack, "pack_starter_pitch", ui::Tone::Green);
}

void BuildWeeklyPackPopup(Entity& root) {
  LayOutPack(root.Add<PopupWeeklyPack>(), ShopCatalog::Shipped().weeklyPack, "pack_weekly_pitch", ui::Tone::Blue);
}

void BuildMonthlyPackPopup(Entity& root) {
  auto& popup = root.Add<PopupMonthlyPack>();
  Entity& main = LayOutPack(popup, ShopCatalog::Shipped().monthlyPack, "pack_monthly_pitch", ui::Tone::Purple);
  popup.timeText = AddCountdown(main, {{kPictureX, -150}, {170, 36}}, CountdownLabel::Format::DayHourAboveOneDay);
}
