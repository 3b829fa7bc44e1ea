/*
 * Builds the popup shown when the moves run out and the one shown on giving up a level. The first
 * has two faces in one frame: the popup's offers list gathers the parts that sell more moves, and
 * its stuck list holds the notice that stands in for them. Parts are made in full here and kept by
 * reference, so that the popup can switch them without building anything. The second is a plain
 * warning with a goal box, a broken heart and two buttons.
 */
#include "core/text/localization_text.h"
#include "core/util/utils.h"
#include "meta/shop/shop_catalog.h"
#include "play/popups/goal_list.h"
#include "play/popups/popup_game_giveup.h"
#include "play/popups/popup_game_out_of_moves.h"
#include "scenes/popups/level/level_popups.h"
#include "scenes/popups/level/parts.h"
#include "scenes/popups/popup_parts.h"
#include "scenes/popups/prize_pictures.h"

using namespace level_popups;

namespace {

// The width shared by the goal box, the bundle and the text lines. The two offer cards, 274 wide
// at -143 and 143, fill it exactly, from -280 to 280 with a gap of 12.
constexpr double kOfferWidth = 560;

void AddMovesIcon(Entity& parent, Vec2 at, double size, int moves) {
  Entity& icon = ui::AddIcon(parent, "moves", "icons/moves", at, size).entity;
  // The text is a child of the icon and moves with it. Its size follows the icon: an icon of 80
  // gets text of 30.4.
  ui::AddText(icon, "count", fmt::format("+{}", moves), ui::OutlinedStyle(size * 0.38), {.size = {size, size}});
}

/// A card with the moves on offer. The caller puts the button on its right.
Entity& AddOfferCard(Entity& panel, double x, Sprite look, int moves) {
  Entity& card = ui::AddCard(panel, "offer", {{x, -22}, {274, 104}}, look).entity;
  AddMovesIcon(card, {-84, 3}, 80, moves);
  // The lookup depends on the name that AddMovesIcon gives its icon, so the two must change
  // together.
  ui::Bob(*card.Find("moves"), 3);
  return card;
}

Button& AddOfferButton(Entity& card, std::string name, const ui::ButtonLook& look) {
  // The button runs from -37 to 125, just clear of the icon, which ends at -44, and inside the
  // card's edge at 137.
  return *ui::AddButton(card, std::move(name), {{44, 2}, {162, 64}}, look).button;
}

ui::ButtonLook PricedAt(int gems) { return {.price = Utils::GetCurrencyNumberString(gems), .currency = "icons/gem"}; }

void AddOffers(Entity& panel, PopupGameOutOfMoves& popup) {
  // Whatever belongs to the offers has to be put in this list. A part left out would stay on
  // screen when the list is hidden for the stuck notice.
  popup.offers.emplace_back(ui::AddText(panel, "offers", ui::Localized("out_of_moves_offer"), ui::LabelStyle(21),
                                        {{0, 49}, {kOfferWidth, 28}})
                                .entity);
  Entity& small = AddOfferCard(panel, -143, "ui/card_blue", popup.kSmallOffer.moves);
  Button& ad = AddOfferButton(
      small, "continue_ad", {.tone = ui::Tone::Blue, .label = ui::Localized("out_of_moves_free"), .icon = "icons/ad"});
  ui::OnTap(&ad, popup, &PopupGameOutOfMoves::ContinueWithAds);
  popup.buttonContinueAds = ad.entity;
  // This button lies exactly over the ad button, as both come from AddOfferButton on the same
  // card. The popup keeps both entities, and one of them at a time should be active.
  Button& fewGems = AddOfferButton(small, "continue_few_gems", PricedAt(popup.kSmallOffer.gems));
  ui::OnTap(&fewGems, popup, &PopupGameOutOfMoves::ContinueWithGem_Replacement);
  popup.buttonContinueGemReplacement = fewGems.entity;

  Entity& full = AddOfferCard(panel, 143, "ui/card_green", popup.kFullOffer.moves);
  ui::OnTap(&AddOfferButton(full, "continue_gems", PricedAt(popup.kFullOffer.gems)), popup,
            &PopupGameOutOfMoves::ContinueWithGem);
  popup.offers.insert(popup.offers.end(), {small, full});
}

void AddBundle(Entity& panel, PopupGameOutOfMoves& popup) {
  // The popup gets its own record of the bundle first, as the prizes below are drawn from it and
  // the purchase handler belongs to the same popup.
  popup.RewardData = ShopCatalog::Shipped().outOfMoves;
  Entity& card = ui::AddCard(panel, "bundle", {{0, -130}, {kOfferWidth, 100}}, "ui/card_gold").entity;
  // The bundle's icon shows the move count of the full gem offer, so a change to kFullOffer alters
  // this card too.
  AddMovesIcon(card, {-227, 3}, 72, popup.kFullOffer.moves);
  AddPrizes(card, popup.RewardData.RewardItems, {.at = {-42, 8}, .size = 54, .step = {70, 70}});
  ui::AddTwinkles(card, {-70, 0}, {380, 90}, 4);
  const ui::ButtonParts buy = AddPriceButton(card, {{187, 2}, {162, 64}});
  ui::OnTap(buy.button, popup, &PopupGameOutOfMoves::PurchaseButtonClick);
  // The price label is kept but given no text here.
  popup.textPrice = buy.label;
  popup.offers.emplace_back(card);
}

/// In place of the offers, for a board that no shuffle can give a match.
void AddStuckNotice(Entity& panel, PopupGameOutOfMoves& popup) {
  // The shuffle icon and the notice lie in the same area as the offer cards, so they are readable
  // only while the offers are hidden.
  Entity& shuffle = ui::AddIcon(panel, "stuck_shuffle", "icons/shuffle", {-176, -34}, 128).entity;
  ui::Wiggle(shuffle, 2);
  Entity& notice =
      ui::AddText(panel, "stuck", ui::Localized("out_of_moves_stuck"), ui::BodyStyle(22), {{72, -34}, {336, 132}})
          .entity;
  const ui::ButtonLook look{.tone = ui::Tone::Orange, .label = ui::Localized("retry"), .icon = "icons/replay"};
  Button& retry = *ui::AddButton(panel, "retry", {{0, -142}, {240, 70}}, look).button;
  // Retrying simply closes the popup through the base class, with no handler of its own.
  ui::OnTap(&retry, popup, &Popup::PopupBase::CloseInternal);
  popup.stuck = {shuffle, notice, retry.entity};
  // The popup starts with its offers in view, so the notice is switched off as soon as its parts
  // are listed.
  for (const Ref<Entity>& part : popup.stuck) part->SetActive(false);
}

}  // namespace

void BuildOutOfMovesPopup(Entity& root) {
  auto& popup = root.Add<PopupGameOutOfMoves>();
  // The character stands at the left on the root, outside the frame, and the frame is moved 110 to
  // the right to make room.
  popup.characterTransform = ui::AddCharacter(root, "character", {.at = {-340, 0}, .anchor = anchor::kBottom},
                                              {.expression = Character::Expression::Sad})
                                 .entity;

  const ui::PopupFrame frame =
      AddFrame(popup, {.title = ui::Localized("out_of_moves_title"), .size = {620, 472}, .at = {110, -14}});
  popup.title = frame.title->entity.Get<LocalizationText>();

  popup.goals = AddGoalBox(frame.main, "out_of_moves_goals", {0, 116}, kOfferWidth);
  AddOffers(frame.main, popup);
  AddBundle(frame.main, popup);
  // The line fits just below the bundle, whose lower edge is at -180, while this text starts at
  // -183. It is kept apart from the offers list, in a field of its own.
  popup.warning = ui::AddText(frame.main, "warning", ui::Localized("out_of_moves_warning"), ui::CaptionStyle(17),
                              {{0, -195}, {kOfferWidth, 24}})
                      .entity;
  AddStuckNotice(frame.main, popup);
  // The gem balance counts as one of the offers, so it comes and goes with them.
  popup.offers.emplace_back(AddGemBalance(frame.main));
}

void BuildGiveUpPopup(Entity& root) {
  auto& popup = root.Add<PopupGameGiveup>();
  AddRisingCharacter(root, -kBesideFrameX,
                     {.scale = kBesideFrameScale, .expression = Character::Expression::Surprised});

  const ui::PopupFrame frame = AddFrame(popup, {.title = ui::Localized("give_up_title"), .size = {520, 444}});
  popup.goals = AddGoalBox(frame.main, "give_up_goals", {0, 96}, 440);

  Entity& heart = ui::AddIcon(frame.main, "heart", "icons/heart_broken", {-146, -32}, 136).entity;
  // The badge is a child of the heart and wiggles with it. Its text is fixed at one life, and the
  // popup keeps the badge's root as lifeCost.
  popup.lifeCost = ui::AddBadge(heart, "cost", {{44, -38}, {52, 38}}, "-1").root;
  ui::Wiggle(heart, 2);
  // The popup keeps the LocalizationText and not the entity, as it does for the title of the other
  // popup, so the wording can change after the build.
  popup.warning =
      ui::AddText(frame.main, "warning", ui::Localized("give_up_warning"), ui::BodyStyle(24), {{80, -32}, {280, 124}})
          .entity.Get<LocalizationText>();

  const ui::ButtonLook home{.tone = ui::Tone::Blue, .label = ui::Localized("give_up_home"), .icon = "icons/home"};
  // The arguments -1 and 1 put home and replay on opposite sides of the foot.
  ui::OnTap(ui::AddButton(frame.main, "home", FootButton(-1), home).button, popup, &PopupGameGiveup::PressHomeDesign);
  const ui::ButtonLook replay{
      .tone = ui::Tone::Orange, .label = ui::Localized("give_up_replay"), .icon = "icons/replay"};
  ui::OnTap(ui::AddButton(frame.main, "replay", FootButton(1), replay).button, popup, &PopupGameGiveup::PressConfirm);
}
