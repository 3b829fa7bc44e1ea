/*
 * Fills the HUD with the currency bar, the two columns of offers and features, the fan page button
 * and the daily buttons. Small helpers make the shared parts, such as pills, emblems, captions and
 * countdowns, and the functions above them add the component that gives each button its behaviour.
 * AddHomeWidgets calls them and stores the resulting entities in the view. The currency bar has to
 * come first, because the fan page button sends its coins to the bar's coin icon.
 */
#include "core/util/utils.h"
#include "decor/hud/direct_ui_view.h"
#include "meta/hud/contactus_button.h"
#include "meta/hud/currency_ui_view.h"
#include "meta/hud/feature_buttons.h"
#include "meta/rewards/collect_particles.h"
#include "meta/shop/shop_catalog.h"
#include "scenes/home/home_views.h"
#include "scenes/popups/popup_parts.h"

namespace home {
namespace {

constexpr Vec2 kBarSize{500, 60};
constexpr double kPillHeight = 36;
constexpr Vec2 kFeatureSize{80, 84};
constexpr Vec2 kCaptionSize{100, 21};
/// A caption is wider than its button, and leans away from the screen's edge so as to stay on it.
constexpr double kCaptionInward = 3;

/// A pill that is one button, with its icon on a point measured from the bar's top left corner.
ui::Indicator AddBalance(CurrencyUIView& bar, const char* name, Sprite icon, Vec2 iconAt, double width,
                         void (CurrencyUIView::*onTap)()) {
  // Puts the left end of the pill a quarter of its height, 9, to the left of the icon's centre.
  // For a width of 134 the pill's centre is 67 - 9 = 58 to the right of the icon.
  const Placement place{iconAt + Vec2{width / 2 - kPillHeight / 4, 0}, {width, kPillHeight}, anchor::kTopLeft};
  const ui::ButtonParts button = ui::AddBareButton(bar.entity, name, place);
  ui::OnTap(button.button, bar, onTap);
  const ui::Indicator pill = ui::AddPill(*button.face, "pill", {.size = place.size}, icon, 30);
  ui::AddIcon(*button.face, "plus", "ui/plus", {width / 2 - 13, 0}, 36);
  return pill;
}

CurrencyUIView& AddCurrencyBar(Entity& hud, Decor::DirectUIView& view) {
  using Bar = CurrencyUIView;
  // Offset by half its size, the bar has its top left corner in that of the screen. Points
  // measured from the bar's corner are therefore points of the screen as well.
  view.currencyPanel = hud.AddChild("currency", {kBarSize * Vec2{0.5, -0.5}, kBarSize, anchor::kTopLeft});
  auto& bar = view.currencyPanel->Add<Bar>();
  const ui::Indicator lives = AddBalance(bar, "lives", "icons/heart", Bar::kLivesIcon, 134, &Bar::OnStaminaClicked);
  bar.staminaStatusText = lives.text;
  // Takes the style, place and size of the status text, so that one can replace the other without
  // a shift.
  bar.staminaFullText = ui::AddText(lives.root, "full", ui::Localized("lives_full"), lives.text->style,
                                    {lives.text->entity.AnchoredPosition(), lives.text->entity.Size()});
  bar.staminaText = ui::AddText(lives.icon->entity, "count", "", ui::TitleStyle(20), {{0, 2}, {30, 30}});
  // Lies on the same point of the heart as the count. The two are alternatives, and the bar shows
  // whichever applies.
  bar.staminaInfinityImage = ui::AddIcon(lives.icon->entity, "unlimited", "icons/infinity", {0, 2}, 30);

  const ui::Indicator gems = AddBalance(bar, "gems", "icons/gem", Bar::kGemIcon, 134, &Bar::OnGemClicked);
  bar.gemText = gems.text;
  // The icons of gems and coins go to the view as well, since other pieces of the scene let
  // currency fly from or to them.
  view.gemIcon = gems.icon;
  const ui::Indicator coins = AddBalance(bar, "coins", "icons/coin", Bar::kCoinIcon, 144, &Bar::OnCoinClicked);
  bar.coinText = coins.text;
  view.coinIcon = coins.icon;
  return bar;
}

// Mirrored for the right side. Rows 0, 1 and 2 lie at y = -112, -204 and -296, which leaves 8
// between buttons 84 high.
Placement InColumn(Vec2 corner, int row) {
  return {{corner == anchor::kTopLeft ? 48 : -48, -112 - 92 * row}, kFeatureSize, corner};
}

/// An illustration on a soft light, which lets it stand out from any room.
void AddEmblem(Entity& face, Sprite picture) {
  ui::AddGlow(face, {0, 8}, 104, ui::kCream.WithAlpha(0.85));
  ui::AddIcon(face, "picture", picture, {0, 10}, 72);
}

/// Under a button of the column in `corner`.
Text& AddCaption(Entity& face, Vec2 corner, const ui::Words& words) {
  // The button's centre is 48 from the edge and half a caption is 50, so a centred caption would
  // stick out by 2. Moving it 3 inward leaves 1 to spare. Anchors run from 0 to 1, so an x below
  // 0.5 means the left column.
  const double inward = corner.x < 0.5 ? kCaptionInward : -kCaptionInward;
  Image& plate = ui::AddCapsule(face, "caption", "ui/pill_dark", {{inward, -31}, kCaptionSize});
  return ui::AddText(plate.entity, "text", words, {.size = 13, .fill = ui::kCream},
                     {.size = kCaptionSize + Vec2{-6, 2}});
}

CountdownLabel& AddCaptionCountdown(Entity& face, Vec2 corner, CountdownLabel::Format format) {
  // The text starts empty, for the countdown to write.
  return AddCaption(face, corner, "").entity.Add<CountdownLabel>(format);
}

Entity& AddNotice(Entity& face) {
  Entity& notice = ui::AddImage(face, "notice", "icons/alert", {{-10, -10}, {28, 28}, anchor::kTopRight}).entity;
  ui::Pulse(notice, 0.18, 1);
  return notice;
}

/// The `T` of a new button with a picture and a caption.
template <class T>
T& AddFeature(Entity& hud, const char* name, const Placement& placement, Sprite picture, const char* captionKey) {
  const ui::ButtonParts parts = ui::AddBareButton(hud, name, placement);
  AddEmblem(*parts.face, picture);
  // The anchor doubles as the column's corner, so the placement must come from InColumn or use a
  // corner in the same way.
  AddCaption(*parts.face, placement.anchor, ui::Localized(captionKey));
  return parts.button->entity.Add<T>();
}

// `T` needs a `timeText` that takes a CountdownLabel. The picture comes from the product, so the
// button shows what the shop shows.
template <class T>
Entity& AddPackButton(Entity& hud, const char* name, int row, const ShopProduct& pack, CountdownLabel::Format format) {
  const ui::ButtonParts parts = ui::AddBareButton(hud, name, InColumn(anchor::kTopLeft, row));
  // Added before the emblem, so that the rays lie behind the picture.
  ui::AddRays(*parts.face, {0, 8}, 116);
  AddEmblem(*parts.face, pack.picture);
  parts.button->entity.Add<T>().timeText = AddCaptionCountdown(*parts.face, anchor::kTopLeft, format);
  return parts.button->entity;
}

Entity& AddPiggyButton(Entity& hud) {
  const ui::ButtonParts parts = ui::AddBareButton(hud, "piggy_bank", InColumn(anchor::kTopRight, 2));
  auto& piggy = parts.button->entity.Add<PiggyBankButton>();
  // One button with two faces on the same spot: "filling" shows the gems saved so far, and "full"
  // has rays and a countdown. The component gets both, to show the one that fits.
  piggy.normalButton = parts.face->AddChild("filling");
  AddEmblem(*piggy.normalButton, "icons/piggy");
  piggy.gemText = AddCaption(*piggy.normalButton, anchor::kTopRight, "");
  // A child of the amount's text, so it is shown and hidden with it.
  ui::AddIcon(piggy.gemText->entity, "gem", "icons/gem", {-30, 0}, 24);
  piggy.fullButton = parts.face->AddChild("full");
  ui::AddRays(*piggy.fullButton, {0, 8}, 116);
  AddEmblem(*piggy.fullButton, "icons/piggy_full");
  piggy.timeText = AddCaptionCountdown(*piggy.fullButton, anchor::kTopRight, CountdownLabel::Format::HourMinuteSecond);
  piggy.valueText = ui::AddText(*parts.face, "values", "", ui::OutlinedStyle(12), {{-8, 40}, {104, 18}});
  // The text is created for everyone, so the component can write to it without a check, but it is
  // switched on only for developers.
  piggy.valueText->entity.SetActive(App::IsDeveloper());
  return piggy.entity;
}

Entity& AddFanPageButton(Entity& hud, Entity& coinIcon) {
  const ui::ButtonParts parts =
      ui::AddRoundButton(hud, "fan_page", {{-98, -36}, {52, 52}, anchor::kTopRight}, ui::Tone::Blue, "icons/heart");
  auto& contact = parts.button->entity.Add<ContactusButton>();
  contact.contactObject = parts.icon->entity;
  // Made from the constant, so the label follows the amount that is defined there, whatever the
  // field's name says.
  const std::string gift = Utils::GetCurrencyNumberString("+", ContactusButton::kGiftCoins);
  // Prize and heart share the face, and the component is given both so that it can show or hide
  // them.
  contact.add500CoinObject = ui::AddPrize(*parts.face, "gift", {0, 0}, 38, "icons/coin", gift).root;
  ui::Wiggle(*contact.add500CoinObject);
  // The coins end at the currency bar's icon, which must exist by now. The stream belongs to the
  // HUD and not to the button, so it doesn't depend on the button staying visible.
  contact.collectParticles = AddStream(hud, "icons/coin", &coinIcon);
  ui::OnTap(parts.button, contact, &ContactusButton::Press);
  return contact.entity;
}

ui::ButtonParts AddDailyButton(Entity& hud, const char* name, int slot, ui::Tone tone, Sprite picture) {
  const ui::ButtonParts parts = ui::AddButton(hud, name, BottomRowSlot(slot), {.tone = tone});
  ui::AddIcon(*parts.face, "picture", picture, {0, 4}, 54);
  return parts;
}

}  // namespace

CurrencyUIView& AddHomeWidgets(Entity& hud, Decor::DirectUIView& view) {
  using enum CountdownLabel::Format;
  const ShopCatalog& shop = ShopCatalog::Shipped();
  // Also sets `view.coinIcon`, which the last button below dereferences.
  CurrencyUIView& bar = AddCurrencyBar(hud, view);

  view.starterPack = AddPackButton<StarterPackButton>(hud, "starter_pack", 1, shop.starterPack, HourMinuteSecond);
  // The weekly and the monthly pack take the same place, row 2 on the left, so the layout counts
  // on at most one of them being shown at a time.
  view.weeklyPack = AddPackButton<WeeklyPackButton>(hud, "weekly_pack", 2, shop.weeklyPack, DayHourAboveOneDay);
  view.monthlyPack = AddPackButton<MonthlyPackButton>(hud, "monthly_pack", 2, shop.monthlyPack, DayHourAboveOneDay);
  view.removeAds = AddFeature<RemoveAdsButton>(hud, "remove_ads", InColumn(anchor::kTopLeft, 0), shop.removeAds.picture,
                                               "no_ads_button")
                       .entity;

  view.freeGemAd = AddFeature<FreeGemAdsButton>(hud, "free_gems", InColumn(anchor::kTopRight, 0), "icons/free_gems",
                                                "free_gems_button")
                       .entity;
  view.piggyBank = AddPiggyButton(hud);
  auto& spin = AddFeature<SpinButton>(hud, "spin_wheel", InColumn(anchor::kTopRight, 1), "icons/wheel", "spin_button");
  // The component gets the mark itself, so that it can show it when there is something to tell and
  // hide it otherwise.
  spin.warningObject = AddNotice(spin.entity);
  view.spinButton = spin.entity;

  // Slots 2 and 3 continue the bottom row after the two buttons that AddHud has put there.
  view.dailyBonus = AddDailyButton(hud, "daily_bonus", 2, ui::Tone::Purple, "icons/calendar").button->entity;
  const ui::ButtonParts quests = AddDailyButton(hud, "daily_quests", 3, ui::Tone::Green, "icons/quests");
  quests.button->entity.Add<DailyQuestButton>().noticeObject = AddNotice(*quests.face);
  view.dailyQuest = quests.button->entity;

  view.fanpageButton = AddFanPageButton(hud, view.coinIcon->entity);
  return bar;
}

}  // namespace home
