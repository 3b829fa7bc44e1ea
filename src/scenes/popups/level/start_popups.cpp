/*
 * Lays out the popup that offers a level and the banner that announces its goals.
 * `BuildGameStartPopup` adds the popup component first, since the helpers store their widgets in
 * it and bind buttons to its methods. Whatever belongs to starting a level is also collected in
 * `levelParts`, while `comingSoonNote` holds the note that takes its place. The two sets share the
 * same area of the frame, so they are alternatives. The goal lists of both popups come from the
 * shared level parts, and their goals are not made here.
 */
#include "core/util/utils.h"
#include "engine/draw/material.h"
#include "play/popups/goal_list.h"
#include "play/popups/head_start_booster_view.h"
#include "play/popups/popup_game_message_start.h"
#include "play/popups/popup_game_start.h"
#include "scenes/popups/level/level_popups.h"
#include "scenes/popups/level/parts.h"
#include "scenes/popups/popup_parts.h"

using namespace level_popups;

namespace {

constexpr double kContentWidth = 440;

HeadStartBoosterView& AddHeadStart(Entity& panel, const std::string& name, Vec2 at) {
  const ui::ButtonParts parts = ui::AddPictureButton(panel, name, {at, {92, 90}}, "ui/card_gold");
  auto& view = parts.button->entity.Add<HeadStartBoosterView>();
  view.button = parts.button;
  view.slotImage = parts.background;
  view.iconImage = ui::AddIcon(*parts.face, "icon", "icons/" + name, {0, 3}, 74);

  // The count badge, the tick and the padlock all lie on this corner and would cover one another
  // if shown together. The padlock starts switched off.
  constexpr Vec2 kCorner{37, -32};
  const ui::Indicator badge = ui::AddBadge(*parts.face, "count", {.at = kCorner});
  view.countBgImage = badge.root;
  view.countText = badge.text;
  view.tickButton = ui::AddIcon(*parts.face, "tick", "ui/tick", kCorner, 42).entity;
  view.padlock = ui::AddIcon(*parts.face, "padlock", "icons/lock", kCorner, 38).entity;
  view.padlock->SetActive(false);
  const ui::Indicator price = ui::AddPill(*parts.face, "price", {{4, -40}, {68, 28}}, "icons/gem");
  price.text->SetText(Utils::GetCurrencyNumberString(PopupGameStart::kBoosterGemCost));
  view.price = price.root;
  return view;
}

void AddHeadStarts(Entity& panel, PopupGameStart& popup) {
  popup.levelParts.emplace_back(ui::AddText(panel, "boosters", ui::Localized("level_start_boosters"),
                                            ui::CaptionStyle(20), {{0, 24}, {kContentWidth, 26}})
                                    .entity);
  // The order of the names fixes each booster's index, which is both its slot in
  // `headStartBoosterViews` and the argument of `OnBoosterPressed`. The positions come out at
  // -124, 0 and 124.
  for (int index = 0; const char* name : {"start_moves", "start_rocket", "start_bomb"}) {
    HeadStartBoosterView& view = AddHeadStart(panel, name, {(index - 1) * 124, -38});
    ui::OnTap(view.button, popup, &PopupGameStart::OnBoosterPressed, index);
    // The index is advanced here, after the position and the tap have used it; moved further up,
    // the tap would carry the next booster's number. `at` throws if there are more names than
    // slots.
    popup.headStartBoosterViews.at(static_cast<std::size_t>(index++)) = view;
    popup.levelParts.emplace_back(view.entity);
  }
  popup.disableMaterial = Material::Make(Shader::Grey);
}

void AddPlayButtons(Entity& panel, PopupGameStart& popup) {
  const ui::ButtonParts withAd = ui::AddButton(panel, "play_with_moves", FootButton(-1),
                                               {.tone = ui::Tone::Blue, .label = "", .icon = "icons/ad"});
  ui::OnTap(withAd.button, popup, &PopupGameStart::OnEventButtonGamePlay3Moves);
  popup.Play3MovesButtonText = withAd.label;
  popup.levelParts.emplace_back(withAd.button->entity);
  // The tag is a child of the button's face, so it moves along with it and lies across its upper
  // edge.
  Entity& tag = ui::AddImage(*withAd.face, "tag", "ui/badge", {{0, 40}, {140, 32}}).entity;
  ui::AddText(tag, "moves", ui::Localized("level_three_moves"), {.size = 17}, {{0, 1}, {122, 26}});
  ui::Pulse(tag);

  const ui::ButtonParts play = ui::AddButton(panel, "ButtonPlay", FootButton(1), {.label = ""});
  ui::OnTap(play.button, popup, &PopupGameStart::OnEventButtonGamePlay);
  popup.PlayButtonText = play.label;
  popup.levelParts.emplace_back(play.button->entity);
}

/// Past the last level, in the place of everything that starts one.
Entity& AddComingSoon(Entity& panel) {
  Entity& note = panel.AddChild("coming_soon");
  constexpr Vec2 kTrophy{0, 44};
  ui::AddGlow(note, kTrophy, 250, ui::kSunshine.WithAlpha(0.55));
  ui::AddIcon(note, "trophy", "icons/trophy", kTrophy, 150);
  ui::AddTwinkles(note, kTrophy, {300, 170}, 5);
  ui::AddText(note, "headline", ui::Localized("coming_soon"), ui::LabelStyle(32), {{0, -72}, {kContentWidth, 44}});
  ui::AddText(note, "message", ui::Localized("level_start_all_played"), ui::BodyStyle(21),
              {{0, -136}, {kContentWidth, 64}});
  return note;
}

}  // namespace

void BuildGameStartPopup(Entity& root) {
  auto& popup = root.Add<PopupGameStart>();
  AddRisingCharacter(root, kBesideFrameX, {.scale = kBesideFrameScale, .facesLeft = true, .wavesWhenShown = true});

  const ui::PopupFrame frame = AddFrame(popup, {.title = "", .size = {520, 444}});
  popup.TextLevel = frame.title;

  popup.goals = AddGoalBox(frame.main, "hud_goals", {0, 96}, kContentWidth);
  // The list sits on the row inside the box, so its parent is the box. Taking that puts the hollow
  // and its caption into `levelParts` together with the goals. Another layer between the two in
  // `AddGoalBox` would break this.
  popup.levelParts.emplace_back(*popup.goals->entity.Parent());
  AddHeadStarts(frame.main, popup);
  AddPlayButtons(frame.main, popup);
  popup.levelParts.emplace_back(AddGemBalance(frame.main));
  popup.comingSoonNote = AddComingSoon(frame.main);
}

void BuildGoalBanner(Entity& root) {
  auto& popup = root.Add<PopupGameMessageStart>();
  // Starts out of sight above the screen: with a root 640 high the middle is at 320 + 260 = 580,
  // and the lower edge of the 190 high panel at 485. The height is read once, while building.
  Entity& banner = root.AddChild("banner", {.at = {0, root.Size().y / 2 + 260}});
  popup.bgTransform = banner;

  ui::AddGlow(banner, {0, 10}, 520, ui::kSunshine.WithAlpha(0.5));
  // Maya stands behind the panel, which hides her from the waist down.
  ui::AddCharacterInWindow(banner, "maya", {{-215, 190}, {300, 220}}, 46,
                           {.scale = 0.56, .expression = Character::Expression::Happy, .wavesWhenShown = true});
  // The panel's upper edge is at 95 and the lower edge of the character's window at 190 - 110 =
  // 80, so they overlap by 15 and no gap shows between them. Moving either one has to keep that
  // overlap.
  Entity& panel = ui::AddPanel(banner, "panel", {.size = {600, 190}}).entity;
  ui::AddRibbon(panel, ui::Localized("hud_goals"), 300);
  popup.goals = AddGoals(panel, {0, -14});
  // Enlarges each goal from 100 x 84 to 125 x 105 units, which still fits the panel's height of
  // 190.
  popup.goals->entity.SetLocalScale(1.25);
  ui::AddTwinkles(banner, {}, {640, 240}, 7);
}
