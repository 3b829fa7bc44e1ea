/*
 * Picks one swap after the board has stood idle for more than four seconds and makes its pieces
 * call for attention. ShowingHintRoutine measures the idle time and lets ShowHint run once per
 * rise of eventCount. ShowHint takes its candidates from FindMoves and keeps the choice in
 * bestMove, so a later hint repeats it while it is still set.
 */
#include <algorithm>
#include <set>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "pieces/chip.h"
#include "play/game_main.h"

namespace {

constexpr double kIdleTimeBeforeHint = 0.5 + 3.5;
constexpr int kPlainMatchValue = 3;

// Searches from the back, so the last fitting move wins. Moves without a solution are passed over,
// which lets `wanted` dereference it. The pointer leads into `moves` and lasts no longer than that
// vector.
template <class Wanted>
const Move* LastMatching(const std::vector<Move>& moves, Wanted wanted) {
  const auto found =
      std::find_if(moves.rbegin(), moves.rend(), [&](const Move& move) { return move.solution && wanted(move); });
  return found == moves.rend() ? nullptr : &*found;
}

int ValueOf(const Move& move) {
  if (move.solution) return move.solution->potential;
  const BoardManager& board = *BoardManager::main;
  const int product =
      board.GetChip(move.fromX, move.fromY)->GetPotential() * board.GetChip(move.toX, move.toY)->GetPotential();
  // A combining pair has no solution, so its pieces' potentials are multiplied: 5 and 5 make 25,
  // which is raised to 100, while 5 and 1 stay at 5.
  return product == 25 ? 100 : product;
}

const Move* TutorialMove(const std::vector<Move>& moves) {
  const MapBoardData& data = *BoardManager::main->boardData;
  const std::set<BoardPosition> taught{{data.tutorial1X, data.tutorial1Y}, {data.tutorial2X, data.tutorial2Y}};
  return LastMatching(moves, [&](const Move& move) {
    return taught.contains({move.fromX, move.fromY}) && taught.contains({move.toX, move.toY});
  });
}

const Move& BestOf(const std::vector<Move>& moves) {
  const auto makesRainbow = [](const Move& move) { return move.solution->itemBlock51Count > 0; };
  const auto makesBomb = [](const Move& move) { return move.solution->Special() != ChipType::None; };
  if (const Move* move = LastMatching(moves, makesRainbow)) return *move;
  if (const Move* move = LastMatching(moves, makesBomb)) return *move;

  const Move& richest = *std::ranges::max_element(moves, {}, ValueOf);
  // Above 3 the first of the richest moves is taken; otherwise the pick is random among the whole
  // list, which must not be empty.
  if (ValueOf(richest) > kPlainMatchValue) return richest;
  // Which move is hinted must not change which gems fall.
  return moves[static_cast<std::size_t>(Random::Cosmetic().Range(0, static_cast<int>(moves.size())))];
}

/// The pieces that will line up, where they stand before the swap.
std::set<BoardPosition> CellsToShow(const Move& move) {
  std::set<BoardPosition> cells{{move.fromX, move.fromY}, {move.toX, move.toY}};
  if (!move.solution) return cells;

  const Solution& match = *move.solution;
  for (int x = match.x - match.negH; match.h && x <= match.x + match.posH; ++x) cells.emplace(x, match.y);
  for (int y = match.y - match.negV; match.v && y <= match.y + match.posV; ++y) cells.emplace(match.x, y);
  // The piece that will fill the match's cell still stands at the other end of the swap. Swapping
  // (2,3) with (3,3) for a column up to (3,5) leaves (2,3), (3,4) and (3,5).
  cells.erase({match.x, match.y});
  return cells;
}

}  // namespace

Routine GameMain::ShowingHintRoutine() {
  int hintOrder = 0;
  for (double idleTime = 0;; co_await NextFrame()) {
    idleTime = canSwap && CanIWait() ? idleTime + Time::Delta() : 0;
    if (idleTime <= kIdleTimeBeforeHint) continue;
    idleTime = 0;
    if (hintOrder >= eventCount) continue;
    hintOrder = eventCount;
    ShowHint();
  }
}

void GameMain::ShowHint() {
  if (!isPlaying || !BoardManager::main || !MapData::main || IsMovingNextMap) return;

  const std::vector<Move> moves = FindMoves();
  if (moves.empty()) {
    // This test also holds for a RainbowBomb, so the search below may find no candy and show
    // nothing.
    if (!IsExistCandyChipOrRainbowChip()) return;
    const std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
    const auto candy = std::ranges::find_if(
        cells, [](const Slot* cell) { return cell->GetChip() && cell->GetChip()->chipType == ChipType::CandyChip; });
    if (candy != cells.end()) ShowHintLookAtMeEffect((*candy)->x, (*candy)->y);
    return;
  }

  const Move* taught = BoardManager::main->enabledTutorialOutlineEffect ? TutorialMove(moves) : nullptr;
  if (taught != nullptr) bestMove = *taught;
  if (!bestMove) bestMove = BestOf(moves);
  for (const BoardPosition cell : CellsToShow(*bestMove)) ShowHintLookAtMeEffect(cell.x, cell.y);
}

void GameMain::ShowHintLookAtMeEffect(int x, int y) const {
  if (const Ref<Chip> piece = BoardManager::main->GetChip(x, y)) piece->LookAtMe(eventCount);
}
