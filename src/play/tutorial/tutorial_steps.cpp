/*
 * Carries out a level's script: each step becomes a task in the manager's queue, with callbacks
 * for its start and its trigger. At the start the view is shown and calls PlaceHint, which cuts
 * the holes, places the hand and the guide, and gives a drag its screen positions. On the trigger,
 * CarryOut does the player's move in the game and then either hides the overlay for the next step
 * or completes the tutorial. Tasks hold their steps by reference, so the script must outlive them.
 */
#include "board/board_manager.h"
#include "core/analytics/analytics.h"
#include "core/player/player_data.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/animation/idle_decorations.h"
#include "pieces/chip.h"
#include "play/boosters/booster.h"
#include "play/game_main.h"
#include "play/hud/booster_panel_view.h"
#include "play/hud/game_progress_info_view.h"
#include "play/hud/match3_game_ui.h"
#include "play/input/control_assistant.h"
#include "play/tutorial/tutorial_controller.h"
#include "play/tutorial/tutorial_manager.h"
#include "play/tutorial/tutorial_scripts.h"
#include "play/tutorial/tutorial_view.h"

namespace Match3 {
namespace {

using enum TutorialStep::Kind;

/// How far from the piece's middle a drag may begin, in a window of the usual height. A taller one allows more.
constexpr double kMaxBeginTouchDistance = 40;
constexpr double kUsualScreenHeight = 720;
constexpr double kGoalHoleSize = 0.5625;
constexpr double kBoosterHoleSize = 0.62;
// A weight is the cost of covering one square canvas unit. At 2, covering 100 square units costs
// 200, so the guide would rather move up to about 33 units, at 6 each, to get clear.
constexpr double kGoalPanelWeight = 2;
constexpr double kBoosterWeight = 0.5;
/// The arrows where pieces come in and leave are what a lesson about them shows, as much as a hole.
constexpr double kMarkerWeight = 4;

bool GoesLeft(const TutorialStep& drag) { return drag.partner.x < drag.cell.x; }

// Runs before the task is queued, so a step that does not fit the board throws without leaving a
// half-set task behind.
void RequirePiece(BoardPosition cell) {
  if (BoardManager::main->GetChip(cell.x, cell.y)) return;
  throw std::runtime_error(fmt::format("the board has no piece at ({}, {})", cell.x, cell.y));
}

bool IsBoardAtRest() {
  const GameMain& game = *GameMain::main;
  return game.isPlaying && game.CanIWait() && game.isTurnResultEnd;
}

// The result is a proxy into the player's list of flags, so assigning to it changes the player's
// data. A booster beyond the end of the list throws.
std::vector<bool>::reference WasTaught(BoosterType booster) {
  return PlayerData::current->match3Data.showTutorialIngameBooster.at(static_cast<std::size_t>(booster));
}

}  // namespace

bool TutorialController::IsScriptNeeded() const {
  return !script->booster || (TaughtBooster().Count() > 0 && !WasTaught(*script->booster));
}

// Only for a script with a booster; IsScriptNeeded therefore tests that first.
Booster& TutorialController::TaughtBooster() const {
  return *Match3GameUI::Instance()->boosterPanelView->GetBoosterButtonWithType(*script->booster)->Get<Booster>();
}

void TutorialController::ReportProgress(std::string_view stage) const {
  if (script->reportsProgress) Analytics::LogEvent(fmt::format("Tut_{}_{}", script->level, stage));
}

TutorialTask& TutorialController::AddTaskFor(const TutorialStep& step) {
  TutorialManager& manager = TutorialManager::Instance();
  if (step.kind == Drag) {
    RequirePiece(step.cell);
    RequirePiece(step.partner);
    auto& drag = manager.AddTask<MoveTask>();
    drag.touchedPanel = view->blockingPanel;
    drag.side = GoesLeft(step) ? MoveTask::Side::Left : MoveTask::Side::Bottom;
    drag.mininumDragMagnitude = ControlAssistant::swapMinimumMagnitude;
    drag.Predicate = IsBoardAtRest;
    return drag;
  }
  if (step.kind == SelectBooster || step.kind == AimBooster) {
    if (step.kind == AimBooster && !BoardManager::main->GetSlot(step.cell)) RequirePiece(step.cell);
    auto& press = manager.AddTask<PressButtonTask>();
    press.triggerButton = view->triggerButton;
    // The button does not answer while the head-start specials are being placed.
    press.Predicate = [] { return IsBoardAtRest() && GameMain::main->canSwap; };
    return press;
  }
  auto& tap = manager.AddTask<TouchTask>();
  tap.touchedPanel = view->blockingPanel;
  return tap;
}

void TutorialController::AddStep(const TutorialStep& step) {
  const Ref<TutorialTask> task = AddTaskFor(step);
  task->startTime = step.startTime;
  // The view keeps this hint and runs it again when it resumes or the window is resized, so
  // PlaceHint must bear repeating.
  task->OnStart = {this, [this, &step, task] {
                     view->Show({task, [this, &step, task] { Safely([&] { PlaceHint(step, *task); }); }});
                     ReportProgress("onStart");
                   }};
  task->OnTrigger = {this, [this, &step] { Safely([&] { CarryOut(step); }); }};
}

void TutorialController::PlaceHint(const TutorialStep& step, TutorialTask& task) {
  // The number comes from the step's address, so the step must be the script's own element and not
  // a copy. The first one gives 0 + 1.
  view->SetText(fmt::format("match3_tut_{}_{}", script->level, &step - script->steps.data() + 1));

  const auto pointOf = [this](BoardPosition cell) { return GetSlotScreenPosition(cell.x, cell.y); };
  // World units become pixels here: with a view 10 units high on a screen of 1080 pixels, one unit
  // is 108 pixels.
  const double cellSize = BoardManager::slotoffset * Screen::Size().y / gameCamera->View().Size().y;
  for (const TutorialHole& hole : step.holes) {
    if (hole.shape == TutorialHole::Shape::Single) {
      view->PlaceSlotMask(pointOf(hole.cell), cellSize);
    } else {
      const double angle = hole.shape == TutorialHole::Shape::Row ? 0 : 90;
      view->PlaceSlotCombinedMask(pointOf(hole.cell), cellSize, Direction(angle) * (1.0 * hole.offset), angle);
    }
  }

  const auto askForTap = [this](const Rect& hole) {
    view->SetHand(hole.Centre(), TutorialView::kHandTouch);
    view->SetTriggerInvisible(hole);
  };
  const Entity& goals = *Match3GameUI::Instance()->progressInfoView->GoalGroupTransform;
  if (step.kind == TapAfterGoal && goals.ChildCount() > 0) {
    view->PlaceCircleMask(uiCamera->WorldToScreen(goals.Child(0).Position()), kGoalHoleSize);
  } else if (step.kind == SelectBooster) {
    askForTap(view->PlaceCircleMask(uiCamera->WorldToScreen(TaughtBooster().entity.Position()), kBoosterHoleSize));
  } else if (step.kind == AimBooster) {
    askForTap(view->PlaceSlotMask(pointOf(step.cell), cellSize));
  } else if (step.kind == Drag) {
    // The cast holds because AddTaskFor makes a MoveTask for every drag. The positions are set
    // here and not when the step is queued, since they change with the window.
    auto& drag = static_cast<MoveTask&>(task);
    drag.startLocation = pointOf(step.cell);
    drag.partnerLocation = pointOf(step.partner);
    // At 1080 pixels high the reach is 40 * 1.5 = 60 pixels; at 720 or less it stays 40.
    drag.maxBeginTouchDistance = kMaxBeginTouchDistance * std::max(1.0, Screen::Size().y / kUsualScreenHeight);
    view->SetHand(drag.startLocation, GoesLeft(step) ? TutorialView::kHandMoveLeft : TutorialView::kHandMoveBottom);
  }
  const bool waitsForTap = step.kind == Tap || step.kind == TapAfterGoal;
  // Set before PlaceGuide, which places the tap hint only if it is active. The holes and the hand
  // must also be in place by then, as the guide keeps clear of them.
  view->tapHint->SetActive(waitsForTap);
  // The board's markers count as much as what the step shows, the HUD less; the guide and the tap hint keep clear
  // of both.
  std::vector<TutorialView::KeepClear> around = BoardMarkersToKeepClear();
  const std::vector<TutorialView::KeepClear> hud = HudToKeepClear();
  around.insert(around.end(), hud.begin(), hud.end());
  view->PlaceGuide(step.character, around);
}

std::vector<TutorialView::KeepClear> TutorialController::BoardMarkersToKeepClear() const {
  std::vector<TutorialView::KeepClear> areas;
  const Ref<Entity> cells = BoardManager::main ? BoardManager::main->slotGroup : Ref<Entity>();
  if (!cells) return areas;
  for (const AnimationBringdownEntry* marker : cells->GetAllInChildren<AnimationBringdownEntry>()) {
    for (const SpriteRenderer* picture : marker->entity.GetAllInChildren<SpriteRenderer>()) {
      const Rect bounds = picture->WorldBounds();
      areas.push_back({{gameCamera->WorldToScreen(bounds.min), gameCamera->WorldToScreen(bounds.max)}, kMarkerWeight});
    }
  }
  return areas;
}

std::vector<TutorialView::KeepClear> TutorialController::HudToKeepClear() const {
  const Match3GameUI& hud = *Match3GameUI::Instance();
  std::vector<TutorialView::KeepClear> areas;
  const auto add = [&](const Entity& part, double weight) {
    const Rect bounds = part.WorldRect();
    areas.push_back({{uiCamera->WorldToScreen(bounds.min), uiCamera->WorldToScreen(bounds.max)}, weight});
  };
  // The goals say what the lesson is for; the boosters and menu buttons are only dimmed.
  add(*hud.progressInfoView->entity.Find("panel"), kGoalPanelWeight);
  for (const Entity* button : hud.boosterPanelView->boosterGroupTransform->Children()) add(*button, kBoosterWeight);
  add(*hud.menuBar, kBoosterWeight);
  return areas;
}

void TutorialController::CarryOut(const TutorialStep& step) {
  if (step.kind == Drag) {
    // The board may have become busy since the step started, so the swap waits in a routine.
    StartRoutine(SwapWhenReady(&step));
  } else if (step.kind == SelectBooster && !TaughtBooster().onSelect) {
    TaughtBooster().UseBooster(false);
  } else if (step.kind == AimBooster) {
    TaughtBooster().SetForceTarget(step.cell.x, step.cell.y);
    // Set only on aiming, so a player who stops after selecting can get the lesson again.
    WasTaught(*script->booster) = true;
  }
  ReportProgress("onTrigger");

  // Steps are compared by address, so two with equal contents still differ. Between steps the
  // overlay is hidden but its entity stays active.
  if (&step != &script->steps.back()) return view->Hide(true);
  CompleteTutorial();
  ReportProgress("complete");
}

Routine TutorialController::SwapWhenReady(const TutorialStep* step) {
  // A board that is still placing head-start specials would refuse the swap.
  while (!IsBoardAtRest()) co_await NextFrame();
  // The pieces are looked up only after the wait, since the board may have changed meanwhile.
  const BoardManager& board = *BoardManager::main;
  // Level 4 drags from (5, 5) to (4, 5): the gesture must go left, but hitsDownward makes the swap
  // count as Side::Bottom.
  AnimationAssistant::main->SwapTwoItem(board.GetChip(step->cell.x, step->cell.y),
                                        board.GetChip(step->partner.x, step->partner.y),
                                        GoesLeft(*step) && !step->hitsDownward ? Side::Left : Side::Bottom);
}

}  // namespace Match3
