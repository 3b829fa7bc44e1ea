/*
 * Picks swipes and plays a level with them to its result. The moves that the game finds are turned
 * into drags with a direction, swipes of candies are added, and each gesture gets a worth from
 * which the best is taken. A turn settles the board, follows a tutorial if one asks for something,
 * and otherwise swipes until the game takes a move. Whole levels are turns in a row, followed by
 * the bonus phase after a win.
 */
#include "playtest/driver/level_player.h"

#include "board/board_manager.h"
#include "pieces/chip.h"
#include "playtest/driver/move_judge.h"
#include "playtest/driver/tutorial_player.h"

std::vector<Gesture> PossibleGestures() {
  std::vector<Gesture> gestures;
  const auto isCandy = [](BoardPosition cell) {
    const Chip* piece = BoardManager::main->GetChip(cell.x, cell.y);
    return piece != nullptr && piece->chipType == ChipType::CandyChip;
  };

  for (const Move& move : GameMain::main->FindMoves()) {
    const BoardPosition from(move.fromX, move.fromY);
    const BoardPosition to(move.toX, move.toY);
    // A swiped candy rolls, so a match that needs it out of the way is made with the other piece.
    if (!isCandy(from)) gestures.push_back({from, to});
    // A move without a solution can be swiped from either side, while a plain match is offered
    // once. If only the first piece is a candy, just the reverse direction is offered; if both
    // are, neither is added here and the loop below supplies them.
    if (!isCandy(to) && (!move.solution || isCandy(from))) gestures.push_back({to, from});
  }

  for (const Slot* cell : BoardManager::main->AllSlots()) {
    // A candy needs no match, so every neighbour that can be controlled is a target.
    if (cell->block || !isCandy(cell->Position())) continue;
    for (const Side side : Utils::straightSides) {
      const Slot* neighbour = (*cell)[side];
      if (neighbour != nullptr && neighbour->canBeControl)
        gestures.push_back({cell->Position(), neighbour->Position()});
    }
  }
  return gestures;
}

std::optional<Gesture> LevelPlayer::Choose() {
  std::optional<MoveJudge> judge;
  if (kind == PlayerKind::Greedy) judge.emplace();

  std::optional<Gesture> best;
  double bestWorth = 0;
  for (const Gesture& gesture : PossibleGestures()) {
    // The random part is the whole worth for a player without a judge. For the greedy one it is
    // added to the judged worth, so that equal gestures are not always settled by their order.
    const double worth = generator.Value() + (judge ? judge->WorthOf(gesture) : 0);
    if (best && worth <= bestWorth) continue;
    best = gesture;
    bestWorth = worth;
  }
  return best;
}

bool LevelPlayer::TakeTurn(LevelDriver& level) {
  const GameMain& game = LevelDriver::Game();
  // TrySettle only notices a board that does not come to rest. This limit covers the other case, a
  // board that rests each time but takes none of the swipes.
  const double deadline = Time::Now() + LevelDriver::kStuckSeconds;
  while (level.TrySettle()) {
    if (game.isGameResult) return true;
    if (FollowTutorialStep(level)) continue;
    if (const std::optional<Gesture> gesture = Choose()) level.Swipe(gesture->from, gesture->to);
    // The turn result becoming unfinished shows that the swipe was accepted. If that does not
    // happen within half a second, the loop settles and chooses again with new random values.
    if (level.RunUntil([&] { return !game.isTurnResultEnd || game.isGameResult; }, 0.5)) return true;
    if (Time::Now() > deadline) break;
  }
  return false;
}

LevelPlayer::Result LevelPlayer::PlayToEnd(LevelDriver& level) {
  const GameMain& game = LevelDriver::Game();
  while (!game.isGameResult) {
    if (!TakeTurn(level)) return Result::Stuck;
  }
  if (LevelDriver::IsLost()) return Result::Lose;

  // In the bonus phase every move that is spent is progress.
  while (!game.outOfGame) {
    // The move count is captured anew in each round, so the time limit applies to each spent move
    // and not to the whole bonus phase.
    const auto movedOn = [&game, moves = game.MoveCount()] { return game.outOfGame || game.MoveCount() < moves; };
    if (!level.RunUntil(movedOn, LevelDriver::kStuckSeconds)) return Result::Stuck;
  }
  return Result::Win;
}
