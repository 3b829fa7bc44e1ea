/*
 * Assembles the level's interface on one canvas: the goal column on the left, the booster column
 * on the right and the menu bar in the lower left corner. Every builder creates entities and
 * stores them in a view, and `BuildLevelHud` ties the views together in `Match3GameUI`. Goal rows
 * are not made here; `GameProgressInfoView` gets `BuildGoalRow` as a sample, and its `goalsShown`
 * callback then fits the panel to the number of rows.
 */
#include "scenes/level/level_hud.h"

#include "core/text/localization_text.h"
#include "engine/ui/layout_row.h"
#include "play/hud/bonus_scale_animation.h"
#include "play/hud/booster_guide_view.h"
#include "play/hud/booster_panel_view.h"
#include "play/hud/collect_block_view.h"
#include "play/hud/game_progress_info_view.h"
#include "play/hud/match3_game_ui.h"
#include "scenes/level/booster_hud.h"
#include "scenes/ui/kit.h"

namespace {

using Match3::GameProgressInfoView;

constexpr double kPanelWidth = 168;
// Leaves (168 - 128) / 2 = 20 on each side of the panel.
constexpr double kInsetWidth = 128;
constexpr double kRowHeight = 54;
constexpr double kInsetTop = 190;  ///< Below the panel's top.
constexpr double kPanelFoot = 22;

// `depth` runs from the parent's top down to the element's centre, not to its top edge:
// `FromTop(108, {104, 82})` covers 67 to 149. The pieces of the goal panel are stacked by such
// sums, so a change of height shifts both edges by half of it.
Placement FromTop(double depth, Vec2 size) { return {.at = {0, -depth}, .size = size, .anchor = anchor::kTop}; }

/// A column at one side of the screen. The interface makes it as wide as the room beside the board.
Entity& AddColumn(Entity& canvas, std::string name, Vec2 side) {
  // Pivot and anchor are the same side, so a change of width moves only the inner edge and the
  // column stays at the screen's border.
  return canvas.AddChild(std::move(name), {.size = {kPanelWidth, 0}, .anchor = side, .pivot = side, .stretch = {0, 1}});
}

void BuildGoalRow(Entity& row) {
  row.SetSize({kInsetWidth, kRowHeight});
  auto& view = row.Add<CollectBlockPlayView>();
  view.targetImage = ui::AddIcon(row, "icon", {}, {-30, 0}, 46);
  // The count and the check mark share the place (28, 0), as the mark is to stand in for the
  // number.
  view.targetCountText = ui::AddText(row, "count", "", ui::LabelStyle(28), {{28, 0}, {60, 36}});
  view.check = ui::AddIcon(row, "check", "icons/check", {28, 0}, 40).entity;
  // Swelling any more, the icon would reach over its count and the rows beside it.
  view.pulseGrowth = 1.15;
}

/// A level's only goal fills the inset: a large icon over its count.
void EnlargeGoal(CollectBlockPlayView& view) {
  constexpr double kGrowth = 1.5;
  constexpr Vec2 kCountPlace{0, -35};
  Entity& icon = view.targetImage->entity;
  icon.SetSize(icon.Size() * kGrowth).SetAnchoredPosition({0, 19});
  view.targetCountText->entity.SetAnchoredPosition(kCountPlace);
  view.check->SetAnchoredPosition(kCountPlace);
}

void AddLevelNumber(Entity& panel, GameProgressInfoView& view) {
  // With its centre 4 below the panel's top and a height of 50, the plate sticks out 21 above the
  // edge.
  const Image& pill = ui::AddPlate(panel, "level", ui::Tone::Coral, FromTop(4, {140, 50}), 0.8);
  view.TextLevel = ui::AddText(pill.entity, "number", "", ui::TitleStyle(22), {{0, 3}, {116, 30}});
}

void AddMoveCounter(Entity& panel, GameProgressInfoView& view) {
  ui::AddText(panel, "caption", ui::Localized("hud_moves"), ui::CaptionStyle(20), FromTop(52, {kInsetWidth, 26}));
  const Image& tile = ui::AddPlate(panel, "moves", ui::Tone::Blue, FromTop(108, {104, 82}));
  view.TextMoveCount = ui::AddText(tile.entity, "count", "", ui::TitleStyle(46, ui::Tone::Blue), {{0, 4}, {84, 56}});
  view.throwingTarget = tile.entity;
}

void AddBonusCoins(Entity& inset, GameProgressInfoView& view) {
  Entity& coins = inset.AddChild("bonus");
  coins.Add<BonusScaleAnimation>();
  ui::AddGlow(coins, {0, 18}, 104);
  view.bonusCoinImage = ui::AddIcon(coins, "coin", "icons/coin", {0, 18}, 54);
  view.bonusCoinText = ui::AddText(coins, "amount", "", ui::NumberStyle(28), {{0, -28}, {112, 36}});
  // The coins hang in the inset beside the goal rows, not among them, so they can take the rows'
  // place and are not counted as a goal.
  view.bonusCoin = coins;
  coins.SetActive(false);
}

GameProgressInfoView& AddGoalPanel(Entity& canvas) {
  Entity& column = AddColumn(canvas, "goalColumn", anchor::kLeft);
  auto& view = column.Add<GameProgressInfoView>();
  // The height of 400 holds only until `goalsShown` first runs. A `Ref` is kept because the
  // callback uses the panel after this function has returned.
  const Ref<Entity> panel = ui::AddPanel(column, "panel", {{0, 24}, {kPanelWidth, 400}}).entity;
  AddLevelNumber(*panel, view);
  AddMoveCounter(*panel, view);

  view.goalCaption = ui::AddText(*panel, "goalCaption", ui::Localized("hud_goals"), ui::CaptionStyle(20),
                                 FromTop(kInsetTop - 19, {kInsetWidth, 26}))
                         .entity.Get<LocalizationText>();
  // The height is negative because the inset stretches with the panel: it becomes the panel's
  // height less 190 above and 22 below. The top pivot keeps its upper edge at 190 whatever the
  // height.
  Placement insetPlace = FromTop(kInsetTop, {kInsetWidth, -kInsetTop - kPanelFoot});
  insetPlace.pivot = anchor::kTop;
  insetPlace.stretch = {0, 1};
  Entity& inset = ui::AddInset(*panel, "inset", insetPlace).entity;
  const Ref<LayoutRow> rows = inset.AddChild("goals").Stretch().Add<LayoutRow>(0, LayoutRow::Axis::Vertical);
  AddBonusCoins(inset, view);

  view.GoalGroupTransform = rows->entity;
  view.GoalSample = BuildGoalRow;
  // Runs when the goals have been shown. Two goals need 2 * 54 + 10 = 118, which makes the panel
  // 190 + 118 + 22 = 330 high; four need 226 and make it 438. A single goal gets the height of
  // two.
  view.goalsShown = {view, [panel, rows] {
                       // The bonus coins need the height of two rows.
                       const double insetHeight = std::max(rows->entity.ChildCount(), 2) * kRowHeight + 10;
                       // The panel is resized before the rows are arranged, because they are laid
                       // out in the inset, whose height follows the panel's.
                       panel->SetSize({kPanelWidth, kInsetTop + insetHeight + kPanelFoot});
                       rows->Arrange();
                       // Comes after `Arrange`, once the lone row has its place. Only goal rows
                       // may be children of "goals", or this count and the height above go wrong.
                       if (rows->entity.ChildCount() == 1)
                         EnlargeGoal(*rows->entity.Child(0).Get<CollectBlockPlayView>());
                     }};
  return view;
}

/// The menu buttons lie under the goal panel, and the skip control takes their place in the bonus phase.
void AddMenuBar(Entity& canvas, Match3GameUI& hud) {
  // At 34 either side of the middle and 54 wide, the two round buttons leave a gap of 14 and
  // together span 122. The skip button, 148 wide, covers that whole stretch.
  constexpr Vec2 kRound{54, 54};
  const Placement corner{.size = {kPanelWidth, 72}, .anchor = anchor::kBottomLeft, .pivot = anchor::kBottomLeft};
  Entity& bar = canvas.AddChild("menuBar", corner);
  hud.menuBar = bar;
  hud.pauseButton = ui::AddRoundButton(bar, "pause", {{-34, 2}, kRound}, ui::Tone::Blue, "icons/pause").button;
  hud.settingButton = ui::AddRoundButton(bar, "skins", {{34, 2}, kRound}, ui::Tone::Blue, "board/jp/red").button;

  const ui::ButtonLook look{.tone = ui::Tone::Blue, .label = ui::Localized("hud_skip"), .icon = "icons/skip"};
  Button& skip = *ui::AddButton(bar, "skipFestival", {{0, 2}, {148, 52}}, look).button;
  skip.onClick.Add(hud, Match3GameUI::SkipFestival);
  // The group lets the button be faded as a whole, with its label and icon. The view keeps the
  // group, not the button.
  hud.skipFestivalControl = skip.entity.Add<CanvasGroup>();
  skip.entity.SetActive(false);
}

}  // namespace

void BuildLevelHud(Entity& canvas) {
  auto& hud = canvas.Add<Match3GameUI>();
  // The room darkens towards the plum of every other dim.
  hud.aimingTint = ui::kPlum;
  hud.progressInfoView = AddGoalPanel(canvas);
  // The order matters: the card hangs on the goal panel, found by the child name "panel" given in
  // `AddGoalPanel`, and the booster panel in turn needs the card.
  hud.boosterGuideView = AddBoosterGuide(*hud.progressInfoView->entity.Find("panel"));
  hud.boosterPanelView = AddBoosterPanel(AddColumn(canvas, "boosterColumn", anchor::kRight), *hud.boosterGuideView);
  AddMenuBar(canvas, hud);
}
