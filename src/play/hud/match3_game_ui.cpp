/*
 * Connects the game to the views around the board and passes counts, goals and flights on to them.
 * `Awake` publishes the instance and wires the menu buttons, and `Reset` then fills the panel for
 * a level. Showing and hiding go through `Slide`, which uses `edgeSnaps`; `FitBesideBoard` builds
 * these on first use and again whenever the screen size differs from `fittedScreen`. Flights start
 * as routines on this component and need their points converted from interface to board
 * coordinates.
 */
#include "play/hud/match3_game_ui.h"

#include "board/board_manager.h"
#include "core/popup/popup_system.h"
#include "core/ui/ui_edge_snap_position.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"
#include "play/hud/booster_panel_view.h"
#include "play/hud/game_progress_info_view.h"

namespace {

constexpr double kSlideTime = 0.35;
constexpr double kHiddenOffset = 1.2;
constexpr int kFewMoves = 5;

void OpenMenu(PopupType type) {
  // Both menus can leave or restart the level, which would throw a win away.
  if (GameMain::main->isGameResult) return;
  Popup::PopupSystem::Instance().ShowPopup(type);
}

void TintBackground(Color tint) {
  RawImage& background = *GameMain::main->bgRenderer;
  // Selecting and deselecting in quick succession would otherwise leave two tweens pulling at one
  // colour.
  tween::Kill(background);
  tween::Tint(background, tint, kSlideTime);
}

}  // namespace

Match3GameUI::Match3GameUI() = default;
Match3GameUI::~Match3GameUI() = default;

void Match3GameUI::Awake() {
  instance = this;
  settingButton->onClick.Add(this, [] { OpenMenu(PopupType::PopupSelectJewel); });
  pauseButton->onClick.Add(this, [] { OpenMenu(PopupType::PopupSetting); });
}

void Match3GameUI::Update() {
  const bool popupShows = Popup::PopupSystem::Instance().IsShowingPopup();
  // The same key press may just have closed a popup.
  if (Input::KeyWentDown(Key::Back) && !popupShows && !popupShowed) OpenMenu(PopupType::PopupSetting);
  // Kept for the next frame: if Back closes a popup before this runs, `popupShows` is already
  // false and only this value still tells of it.
  popupShowed = popupShows;
}

void Match3GameUI::Reset(int moveCount, std::span<const MapDataCollectBlock> collectBlocks, int gid) {
  SetMoveCount(moveCount);
  progressInfoView->Reset(collectBlocks, gid);
}

void Match3GameUI::SetMoveCount(int count) {
  Text& label = *progressInfoView->TextMoveCount;
  label.SetText(std::to_string(count));
  // A count of 6 is just written, 5 and below also pulse. In bonus time the pulse is left out.
  if (count > kFewMoves || GameMain::main->isBonusTime) return;
  Sequence(label.entity).Append(tween::Scale(label.entity, 2, 0.2)).Append(tween::Scale(label.entity, 1, 0.2));
}

void Match3GameUI::UpdateCollect(CollectBlockType collectBlockType, int count) {
  progressInfoView->UpdateCollect(collectBlockType, count);
}

void Match3GameUI::UpdateTextBoosterCount() { boosterPanelView->UpdateTextBoosterCount(); }

Vec2 Match3GameUI::GetCollectObjectPosition(CollectBlockType type) const {
  return progressInfoView->GetCollectObjectPosition(type);
}

Vec2 Match3GameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
  return ToGameCamera(GetCollectObjectPosition(type));
}

Vec2 Match3GameUI::GetBonusCoinGameCameraPosition() const {
  return ToGameCamera(progressInfoView->bonusCoinImage->entity.Position());
}

Vec2 Match3GameUI::ToGameCamera(Vec2 interfacePoint) {
  // Screen coordinates are the common ground: the interface camera projects the point to the
  // screen and the effect camera turns that into its own world.
  return GameMain::main->GameEffectCamera->ScreenToWorld(GameMain::main->UIGameCamera->WorldToScreen(interfacePoint));
}

void Match3GameUI::OnBoosterSelected() { TintBackground(aimingTint); }

void Match3GameUI::OnBoosterDeselected() {
  constexpr double kRest = kBackgroundBrightness;
  TintBackground({kRest, kRest, kRest, 1});
}

void Match3GameUI::ThrowPurchasedItemEffect(SpawnStringEffectType effectType, int numOfItem) {
  ThrowPurchasedItemEffectForDigging(effectType, numOfItem, Camera::Main()->entity.Position());
}

void Match3GameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos) {
  StartRoutine(
      Match3::GameProgressInfoView::BuyEffect(effectType, progressInfoView->throwingTarget, numOfItem, startPos));
}

void Match3GameUI::ThrowPurchasedBoosterItemEffect(Match3::BoosterType boosterType, int numOfItem) {
  using Match3::BoosterType;
  // A type without a pair here, such as Shuffle, starts no flight.
  static constexpr std::pair<BoosterType, SpawnStringEffectType> kFlights[] = {
      {BoosterType::Hammer, SpawnStringEffectType::SuccessBuyMagicHammer},
      {BoosterType::CandyPack, SpawnStringEffectType::SuccessBuyCandyPack},
      {BoosterType::HBomb, SpawnStringEffectType::SuccessBuyBoosterHBomb},
      {BoosterType::VBomb, SpawnStringEffectType::SuccessBuyBoosterVBomb},
  };
  const Ref<Entity> button = boosterPanelView->GetBoosterButtonWithType(boosterType);
  for (const auto& [type, effect] : kFlights) {
    // The button is the flight's target, so without one there is nothing to start.
    if (type != boosterType || !button) continue;
    StartRoutine(Match3::GameProgressInfoView::BuyEffect(effect, button, numOfItem, Camera::Main()->entity.Position()));
  }
}

void Match3GameUI::OnFestivalStart() {
  progressInfoView->OnFestivalStart();
  for (Button* button : {pauseButton, settingButton}) button->entity.SetActive(false);
  // Made transparent before activation, so that it fades in rather than appearing at once.
  skipFestivalControl->alpha = 0;
  skipFestivalControl->entity.SetActive(true);
  tween::Fade(*skipFestivalControl, 1, kSlideTime);
}

void Match3GameUI::OnFestivalEnd() {
  Hide(true);
  // A fade-in may still be running if the phase ends early, and it would work against the
  // fade-out.
  tween::Kill(*skipFestivalControl);
  tween::Fade(*skipFestivalControl, 0, kSlideTime).OnComplete(this, [this] {
    skipFestivalControl->entity.SetActive(false);
  });
}

void Match3GameUI::SkipFestival() { GameMain::main->SkipFestival(); }

void Match3GameUI::Slide(bool shown, bool animated) {
  // Remembered so that a refit after a resize can restore the same state.
  isShown = shown;
  if (edgeSnaps.empty()) FitBesideBoard();
  for (UIEdgeSnapPosition& snap : edgeSnaps) {
    // An animated slide first jumps to the opposite end: to show, the parts are placed hidden and
    // then moved in. Without animation they go straight to the final place.
    snap.SetPositionVisibility(animated ? !shown : shown);
    if (animated) shown ? snap.Show(kSlideTime, true) : snap.Hide(kSlideTime, true);
  }
}

void Match3GameUI::LateUpdate() {
  // By now the cameras and the canvas have followed a change of the window.
  if (fittedScreen == Screen::Size()) return;
  FitBesideBoard();
  Slide(isShown, false);
}

// Each column is as wide as the room beside a full board, and its content lies in the middle of that.
void Match3GameUI::FitBesideBoard() {
  fittedScreen = Screen::Size();
  // Hidden parts go back to their shown place before their sizes change and new snaps replace
  // these.
  for (UIEdgeSnapPosition& snap : edgeSnaps) snap.SetPositionVisibility(true);

  // The share of the view's width that a full board takes, with 0.4 of a cell to spare. Nine cells
  // of size 1 in a view 18.8 wide give 0.5, and a canvas 1000 wide then leaves 250 for each
  // column.
  const double boardShare = (BoardManager::width + 0.4) * BoardManager::slotoffset / Camera::Main()->View().Size().x;
  const double room = UIUtility::GetCanvasSize().x * (1 - boardShare) / 2;
  Entity& left = progressInfoView->entity;
  Entity& right = boosterPanelView->entity;
  for (Entity* column : {&left, &right, menuBar.Get()}) {
    // A slide still in progress would go on moving the column after the refit.
    tween::Kill(*column);
    column->SetSize({room, column->Size().y});
  }
  // The opposite signs send the two columns out to opposite sides, while the menu bar leaves along
  // y.
  edgeSnaps = {{left, {-kHiddenOffset, 0}}, {right, {kHiddenOffset, 0}}, {*menuBar, {0, -kHiddenOffset}}};
}
