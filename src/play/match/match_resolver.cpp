/*
 * Finds the matches on the board frame by frame and resolves the one with the highest potential.
 * FindSolutions screens the cells with a ColorSketch before it asks MatchAnaliz, and
 * FindingSolutionsRoutine hands the best result to MatchSolution. That either crushes the matched
 * cells, or lets MakeSpecial put a special piece into one of them and MergeInto deal with the
 * rest. Other matches wait for a later frame, when the search starts afresh on the changed board.
 */
#include <algorithm>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/model/map_data.h"
#include "core/analytics/app_event_manager.h"
#include "core/audio/sound_sfx.h"
#include "pieces/chip.h"
#include "play/game_main.h"
#include "play/match/match_analysis.h"

namespace {

constexpr double kCollectStagger = 0.15;
constexpr int kHighestComboSound = 9;

struct SpecialRule {
  ChipType special;
  ScoreType score;
  CollectBlockType goal;
  // A pointer to a member, so that a table row can name the counter that MakeSpecial raises.
  int AppEventTempBox::*madeCount;
};

// Each result of Special() other than None needs a row here, because MakeSpecial dereferences what
// it finds without a test. Both line bombs share a score and a counter but have goals of their
// own.
constexpr SpecialRule kSpecialRules[] = {
    {ChipType::SimpleBomb, ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb,
     &AppEventTempBox::howManyMakeBlock3x3},
    {ChipType::VBomb, ScoreType::MakeItem4x1, CollectBlockType::MakeVBomb, &AppEventTempBox::howManyMakeBlock4x1},
    {ChipType::HBomb, ScoreType::MakeItem4x1, CollectBlockType::MakeHBomb, &AppEventTempBox::howManyMakeBlock4x1},
    {ChipType::RainbowBomb, ScoreType::MakeItem5x1, CollectBlockType::MakeRainbowChip,
     &AppEventTempBox::howManyMakeBlock5x1},
};

/// The colour of every cell's piece, for ruling most cells out of a match at a glance.
class ColorSketch {
 public:
  explicit ColorSketch(const BoardManager& board) {
    // -1 stands for no piece, in empty cells and in the margin alike, and HasThreeInLine turns it
    // away.
    colors.fill(-1);
    for (const BoardPosition cell : kBoardCells) {
      if (const Chip* piece = board.GetChip(cell.x, cell.y)) colors[IndexOf(cell)] = piece->id;
    }
  }

  bool HasThreeInLine(BoardPosition cell) const {
    const std::size_t at = IndexOf(cell);
    const int color = colors[at];
    const auto linesUp = [&](std::size_t step) {
      // Looks up to two steps either way without a bounds check, which the margin of two allows.
      // The cell may be the middle, the last or the first of the three. Only colours are compared,
      // so MatchAnaliz still has the last word.
      const bool before = colors[at - step] == color;
      const bool after = colors[at + step] == color;
      return (before && (after || colors[at - 2 * step] == color)) || (after && colors[at + 2 * step] == color);
    };
    return color >= 0 && (linesUp(1) || linesUp(kSide));
  }

 private:
  static constexpr std::size_t kMargin = 2;
  // The longer side sets the row length, so a step of 1 moves along y and a step of kSide along x.
  // On a 9 by 9 board kSide would be 13, and cell (1,2) would lie at 3 * 13 + 4 = 43.
  static constexpr std::size_t kSide = std::max(kBoardWidth, kBoardHeight) + 2 * kMargin;
  static std::size_t IndexOf(BoardPosition cell) {
    return (static_cast<std::size_t>(cell.x) + kMargin) * kSide + static_cast<std::size_t>(cell.y) + kMargin;
  }

  std::array<int, kSide * kSide> colors;
};

/// Outward to the right, left, top and bottom, and the centre last.
std::vector<Slot*> CellsOf(const Solution& solution, Slot& centre) {
  std::vector<Slot*> cells;
  for (const Side side : {Side::Right, Side::Left, Side::Top, Side::Bottom}) {
    // A run too short to count is left out, so a single piece beside a column of three survives
    // the match.
    if (!(Utils::SideOffsetX(side) != 0 ? solution.h : solution.v)) continue;
    for (int distance = 1; Slot* cell = MatchingCell(centre, side, distance, solution.color); ++distance) {
      cells.push_back(cell);
    }
  }
  cells.push_back(&centre);
  return cells;
}

void PlaceSpecial(ChipType special, const Slot& cell, int color) {
  BoardManager& board = *BoardManager::main;
  const Vec2 position = cell.entity.Position();
  switch (special) {
    case ChipType::SimpleBomb: board.GetNewBomb(cell.x, cell.y, position, color, true); break;
    case ChipType::HBomb: board.GetNewColorHBomb(cell.x, cell.y, position, color, true); break;
    case ChipType::VBomb: board.GetNewColorVBomb(cell.x, cell.y, position, color, true); break;
    default: board.GetNewRainbowBomb(cell.x, cell.y, position, true); break;
  }
}

CellHit At(const Slot& cell, CellHit hit) {
  hit.x = cell.x;
  hit.y = cell.y;
  return hit;
}

void MakeSpecial(GameMain& game, const Solution& solution, const Slot& cell, CellHit hit) {
  const SpecialRule& rule = *std::ranges::find(kSpecialRules, solution.Special(), &SpecialRule::special);
  // Read before the crush, which may take the piece out of the cell.
  const bool madeByPlayer = cell.GetChip()->movementID == game.lastMovementId && game.currentTurn == VSTurn::Player;

  hit.scoreType = rule.score;
  hit.addScoreBlockCount = solution.count - 1;
  BoardManager::main->SlotCrush(At(cell, hit));
  // A piece that outlasted the hit has to go before the special one is put into the same cell.
  if (const Ref<Chip> leftOver = cell.GetChip()) leftOver->HideChip(true);
  PlaceSpecial(rule.special, cell, solution.color);

  game.DecreaseCollectMakeSpecialBlock(rule.goal, cell.entity.Position(), solution.color);
  SoundSFX::PlayCap(SFXIndex::Fusion);
  if (madeByPlayer) ++(AppEventManager::m_TempBox.*rule.madeCount);
}

/// A plain piece slides into the new special; a special one goes off.
void MergeInto(const Slot& specialCell, const Slot& cell, CellHit hit) {
  // Held across the crush, since the cell may no longer have the piece when it is time to slide
  // it. A plain piece is kept out of the crush itself so that it is still there to slide.
  const Ref<Chip> piece = cell.GetChip();
  if (!piece) return;
  const bool isPlain = piece->chipType == ChipType::SimpleChip;
  hit.includeCrushChip = !isPlain;
  const bool obstacleTookHit = BoardManager::main->SlotCrush(At(cell, hit));
  if (isPlain && !obstacleTookHit && !piece->destroying) piece->CombineBomb(specialCell.x, specialCell.y);
}

}  // namespace

std::vector<Solution> GameMain::FindSolutions() const {
  const BoardManager& board = *BoardManager::main;
  const ColorSketch sketch(board);
  std::vector<Solution> solutions;
  for (const BoardPosition cell : kBoardCells) {
    if (!sketch.HasThreeInLine(cell)) continue;
    // The sketch passes only cells in which it saw a piece, so the slot is used without a null
    // test.
    if (const auto solution = board.GetSlot(cell)->slotForChip->MatchAnaliz()) solutions.push_back(*solution);
  }
  return solutions;
}

Routine GameMain::FindingSolutionsRoutine() {
  for (;; co_await NextFrame()) {
    if ((!isPlaying && !isBonusTime) || !BoardManager::main->slotGroup) continue;
    const std::vector<Solution> solutions = FindSolutions();
    if (solutions.empty()) continue;
    // A fault in one match must not end all matching.
    Guarded("MatchSolution", [&] { MatchSolution(*std::ranges::max_element(solutions, {}, &Solution::potential)); });
  }
}

void GameMain::MatchSolution(const Solution& solution) {
  EventCounter();
  Slot* centre = BoardManager::main->GetSlot(solution.x, solution.y);
  if (centre == nullptr || !centre->canBeCrush || !centre->GetChip() || !centre->GetChip()->IsMatchable()) return;

  std::vector<Slot*> cells = CellsOf(solution, *centre);
  const bool makesSpecial = solution.Special() != ChipType::None;
  // The piece with the highest movementID marks where the special one appears. On a tie the first
  // cell in the order of CellsOf wins, so this has to come before the sort below.
  const Slot* specialCell =
      *std::ranges::max_element(cells, {}, [](const Slot* cell) { return cell->GetChip()->movementID; });
  const CellHit hit{
      .radius = true,
      .fromCrushId = solution.color,
      .doPaintJelly = MapData::main->target == GoalTarget::Jelly && std::ranges::any_of(cells, &Slot::IsPaintedJelly)};

  // Goal items take off one after another, from the top left.
  std::ranges::stable_sort(cells, {}, [](const Slot* cell) { return cell->x - cell->y; });
  // The delays are set while the pieces are still in their cells. The third cell waits 2 * 0.15 =
  // 0.3 seconds, and the one that becomes special waits for the merge as well.
  if (IdNeedCollected(solution.color)) {
    for (int place = 0; const Slot* cell : cells) {
      const double mergeTime = makesSpecial && cell == specialCell ? Chip::combineBombDuration : 0;
      cell->GetChip()->collectDelayTime = kCollectStagger * place++ + mergeTime;
    }
  }

  if (!makesSpecial) {
    for (const Slot* cell : cells) BoardManager::main->SlotCrush(At(*cell, hit));
    IncCombo();
    return;
  }
  IncCombo();
  MakeSpecial(*this, solution, *specialCell, hit);
  for (const Slot* cell : cells) {
    // The special cell is passed over because it now holds the new piece, which a second hit would
    // strike.
    if (cell != specialCell) MergeInto(*specialCell, *cell, hit);
  }
}

void GameMain::IncCombo() {
  // The count is read before it rises: the first match of a combo plays sound 0, and from the
  // tenth on it stays at 9.
  SoundSFX::Play(static_cast<SFXIndex>(std::min(ComboCount, kHighestComboSound)));
  ++ComboCount;
}
