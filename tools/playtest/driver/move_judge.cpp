/*
 * Scores a swipe by replaying its immediate effects on paper. WorthOf sorts the gesture into a
 * combination, a roll or a plain swap and feeds a Tally, whose Crush, Destroy and Explode call
 * each other to follow chain reactions. The Tally reads the live board but records hits in grids
 * of its own, so nothing is really destroyed. A plain swap does change the board for a moment, and
 * is taken back before the result is returned.
 */
#include "playtest/driver/move_judge.h"

#include <algorithm>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/model/map_data.h"
#include "board/obstacles/block_interface.h"
#include "pieces/blast.h"
#include "pieces/kinds/simple_chip.h"
#include "pieces/mixes/bomb_mix_effect.h"
#include "playtest/driver/goal_places.h"

namespace {

using Goal = CollectBlockType;
using Block = IBlockType;

constexpr double kUnit = 10;

// Null is ruled out before the lookup, so a row without a goal falls back on its own worth.
bool IsWanted(Goal goal) { return goal != Goal::Null && GameMain::main->countOfEachTargetCountPreValue[goal] > 0; }

// Covers a run of consecutive enum values, both ends included. The order of the enum therefore
// matters, and the first row that fits wins.
struct ObstacleRule {
  Block first;
  Block last;
  Goal goal;
  double worth;  ///< Of a hit when its goal is not wanted.
};

constexpr ObstacleRule kObstacles[] = {
    {Block::ChocolateJail, Block::ChocolateJail, Goal::ChocolateJail, 5},
    {Block::CandyFactory_1, Block::CandyFactory_6, Goal::Null, 2},
    {Block::Crunky_HP1, Block::Crunky_HP3, Goal::Crunky, 5},
    {Block::Crow, Block::Crow, Goal::Crow, 3},
    {Block::MagicalCrow, Block::MagicalCrow, Goal::MagicalCrow, 4},
    {Block::PastryBag, Block::PastryBag, Goal::PastryBag, 3},
    {Block::Digging_HP1, Block::Digging_HP3, Goal::Null, 7},
    {Block::Digging_HP1_Collect, Block::Digging_HP3_Collect, Goal::DiggingCandy, 7},
    {Block::Digging_HP1_Bomb1, Block::Digging_HP3_Bomb3, Goal::Null, 12},
    {Block::GreenSlime, Block::GreenSlime, Goal::Null, 6},
    {Block::GreenSlimeChild, Block::GreenSlimeChild, Goal::Null, 5},
    {Block::MilkCarton, Block::MilkCarton, Goal::OreoCracker, 0},
    {Block::Yarn, Block::Yarn, Goal::Null, 15},
    {Block::Digging_HP1_Treasure_G1, Block::Digging_HP3_Treasure_G1, Goal::DiggingTreasure_G1, 7},
    {Block::Digging_HP1_Treasure_G2, Block::Digging_HP3_Treasure_G2, Goal::DiggingTreasure_G2, 7},
    {Block::Digging_HP1_Treasure_G3, Block::Digging_HP3_Treasure_G3, Goal::DiggingTreasure_G3, 7},
    {Block::SpriteDrink_1_HP1, Block::SpriteDrink_6_HP3, Goal::CarbonatedDrink, 4},
};

// What a hit on these is worth is not a hit's: the flowers are reached by the road (`GoalPlaces`), a pocket by the
// candy that rolls into it (`Tally::Roll`), and a number by freeing its piece (`Tally::Destroy`).
constexpr std::pair<Block, Block> kJudgedApart[] = {
    {Block::RescueFriend, Block::RescueFriend},
    {Block::Pocket, Block::Pocket},
    {Block::NumberChocolate, Block::NumberChocolate_6},
};

struct SpecialRule {
  ChipType kind;
  Goal goal;
  double worth;  ///< Of having one on the board.
};

constexpr SpecialRule kSpecials[] = {
    {ChipType::HBomb, Goal::MakeHBomb, 14},
    {ChipType::VBomb, Goal::MakeVBomb, 14},
    {ChipType::SimpleBomb, Goal::MakeSimpleBomb, 18},
    {ChipType::RainbowBomb, Goal::MakeRainbowChip, 35},
};

bool IsLineBomb(ChipType kind) { return kind == ChipType::HBomb || kind == ChipType::VBomb; }

/// A goal waits for obstacles that only a blast on their own cell reaches.
bool NeedsBlasts() {
  // The cartons count as soon as there are any, whether or not their goal is wanted.
  return IsWanted(Goal::Crow) || IsWanted(Goal::MagicalCrow) || !BoardManager::main->listMilkCarton.empty();
}

/// A hit is worth more where the chances of one are few.
double WorthOfGoalHit(const BlockInterface& obstacle) {
  // An obstacle is within reach of matches if one beside it hurts it, or if its own cell holds a
  // piece that can be matched. Such a hit is worth 20, any other 60.
  const bool matchesReachIt = obstacle.CanBeCrushedByNearSlot() || obstacle.slot->GetChip();
  return (matchesReachIt ? 2 : 6) * kUnit;
}

/// Adds up the worth of what one move hits.
class Tally {
 public:
  explicit Tally(const Grid<double>& placeWorth) : placeWorth(placeWorth) {}

  void Match(const Solution& match) {
    std::vector<BoardPosition> cells;
    // With x 4, negH 1 and posH 2 this lists columns 3 to 6. A match that runs both ways lists its
    // corner twice, which Crush counts once.
    for (int x = match.x - match.negH; match.h && x <= match.x + match.posH; ++x) cells.emplace_back(x, match.y);
    for (int y = match.y - match.negV; match.v && y <= match.y + match.posV; ++y) cells.emplace_back(match.x, y);
    // Has to be known before the first Crush, which pays for unpainted cells only if the match
    // touches a painted one.
    paints = std::ranges::any_of(cells, [&](BoardPosition cell) { return board.GetSlot(cell)->IsPaintedJelly; });
    for (const BoardPosition cell : cells) Crush(cell, match.color, true);

    const auto* rule = std::ranges::find(kSpecials, match.Special(), &SpecialRule::kind);
    if (rule == std::end(kSpecials)) return;
    // A line bomb is worth 14 in itself, 35 if blasts are needed, and 95 if it is also a wanted
    // goal.
    worth += rule->worth * (NeedsBlasts() ? 2.5 : 1) + (IsWanted(rule->goal) ? 6 * kUnit : 0);
  }

  void Combine(const Slot& from, const Slot& to) {
    const Chip& a = *from.GetChip();
    const Chip& b = *to.GetChip();
    const auto countOf = [&](ChipType kind) { return (a.chipType == kind ? 1 : 0) + (b.chipType == kind ? 1 : 0); };
    const BoardPosition at = to.Position();
    // The greater id wins, so a piece with a negative id gives way to its partner's colour.
    const int color = std::max(a.id, b.id);
    paints = from.IsPaintedJelly || to.IsPaintedJelly;
    // Marked first, so that the two pieces do not also go off singly when the joint blast sweeps
    // over them.
    crushed[from.Position()] = crushed[at] = true;

    if (countOf(ChipType::RainbowBomb) == 2) {
      // On a square board of width w the farthest cell is 2(w - 1) steps away, so this radius
      // reaches everything.
      Area(at, 2 * kBoardWidth, color);
    } else if (countOf(ChipType::RainbowBomb) == 1) {
      ClearColor(color, a.chipType == ChipType::RainbowBomb ? b.chipType : a.chipType);
    } else if (countOf(ChipType::SimpleBomb) == 2) {
      Area(at, 4, color);
    } else {
      // Two line bombs clear one row and one column; a line bomb with a simple bomb clears three
      // of each. Lines that fall outside the board match no cell.
      const int spread = IsLineBomb(a.chipType) && IsLineBomb(b.chipType) ? 0 : 1;
      for (int offset = -spread; offset <= spread; ++offset) {
        Line({at.x, at.y + offset}, ChipType::HBomb, color);
        Line({at.x + offset, at.y}, ChipType::VBomb, color);
      }
    }
  }

  void Roll(const Slot& from, BoardPosition towards) {
    // The two cells must differ: with a step of zero the loop below would never leave its cell.
    const BoardPosition step(towards.x - from.x, towards.y - from.y);
    crushed[from.Position()] = true;
    for (BoardPosition cell = towards; const Slot* slot = board.GetSlot(cell);
         cell = {cell.x + step.x, cell.y + step.y}) {
      if (data.blocks[cell] == Block::Pocket) {
        worth += IsWanted(Goal::PocketCandy) ? 10 * kUnit : 0;
        return;
      }
      // Updated before Crush, so the jelly is carried on from the first painted cell to the cells
      // after it.
      paints = paints || slot->IsPaintedJelly;
      Crush(cell, Chip::kNoColor, false);
    }
    // A candy that rolls past the pockets is wasted.
    if (IsWanted(Goal::PocketCandy)) worth -= 5 * kUnit;
  }

  double worth = 0;

 private:
  void Crush(BoardPosition cell, int color, bool reachesNeighbours) {
    const Slot* slot = board.GetSlot(cell);
    // Marking the cell before anything else is followed ends the recursion when two bombs lie in
    // each other's blast.
    if (slot == nullptr || std::exchange(crushed[cell], true)) return;
    // An obstacle takes the hit for whatever shares its cell: no piece is destroyed and no
    // neighbour reached.
    if (slot->block) return HitObstacle(cell, color, false);

    // Clearing low on the board stirs more of it.
    worth += 1 + 0.05 * (kBoardHeight - cell.y) + placeWorth[cell];
    if (slot->IsExistRockCandy() && IsWanted(Goal::RockCandy)) worth += 1.5 * kUnit;
    // Painted cells bring nothing more; only newly covered ones count.
    if (paints && !slot->IsPaintedJelly && IsWanted(Goal::Jelly)) worth += 1.5 * kUnit;
    for (const Side side : Utils::straightSides) {
      if (reachesNeighbours) HitObstacle(blast::Towards(cell, side), color, true);
    }
    if (const Chip* piece = slot->GetChip()) Destroy(*piece, cell, color);
  }

  void Destroy(const Chip& piece, BoardPosition cell, int byColor) {
    if (GameMain::main->IdNeedCollected(piece.id)) worth += kUnit;
    if (piece.chipType == ChipType::NumberChocolate) worth += IsWanted(Goal::NumberChocolate) ? 6 * kUnit : 5;
    const auto* plain = dynamic_cast<const SimpleChip*>(&piece);
    if (plain != nullptr && plain->subType == SimpleChipSubType::Chameleon && IsWanted(Goal::Chameleon)) {
      worth += 2 * kUnit;
    }
    // A rainbow bomb caught in a blast clears the colour that set it off. SimpleChip has no blast
    // in Explode, so those pieces just go, without an extra explosion.
    if (piece.chipType == ChipType::RainbowBomb) ClearColor(byColor, ChipType::SimpleChip);
    Explode(piece.chipType, cell, piece.id);
  }

  void HitObstacle(BoardPosition cell, int color, bool fromBeside) {
    const BlockInterface* obstacle = board.GetBlock(cell.x, cell.y);
    // What the hammer cannot hit, such as plain yarn or a beaten slime, no blast harms either.
    if (obstacle == nullptr || !obstacle->EnableBoosterHammer()) return;
    const Block block = obstacle->blockType;
    const auto* rule =
        std::ranges::find_if(kObstacles, [&](auto& row) { return IsBetween(block, row.first, row.last); });
    if (rule == std::end(kObstacles) || (fromBeside && !obstacle->CanBeCrushedByNearSlot())) return;
    // Relies on the kinds being ordered by colour with three stages each: an offset of 7 gives 7 /
    // 3 = 2, so only colour 2 counts.
    if (rule->goal == Goal::CarbonatedDrink && (block - rule->first) / 3 != color) return;
    // Marked only after the checks above, so a hit that does nothing leaves the obstacle open to a
    // later one that does.
    if (std::exchange(obstacleHit[cell], true)) return;
    worth += (IsWanted(rule->goal) ? WorthOfGoalHit(*obstacle) : rule->worth) + placeWorth[cell];
  }

  void Explode(ChipType kind, BoardPosition cell, int color) {
    if (kind == ChipType::SimpleBomb) Area(cell, 2, color);
    if (IsLineBomb(kind)) Line(cell, kind, color);
  }

  // Obstacles do not stop a line; the cells behind them are hit as well.
  void Line(BoardPosition through, ChipType direction, int color) {
    for (const BoardPosition cell : kBoardCells) {
      if (direction == ChipType::HBomb ? cell.y == through.y : cell.x == through.x) Crush(cell, color, false);
    }
  }

  void Area(BoardPosition centre, int steps, int color) {
    for (const BoardPosition cell : kBoardCells) {
      // Counts steps along rows and columns, so the shape is a diamond: 13 cells for 2 steps, 41
      // for 4, if none fall off the board.
      if (std::abs(cell.x - centre.x) + std::abs(cell.y - centre.y) <= steps) Crush(cell, color, false);
    }
  }

  /// Every piece of the colour goes off as a piece of this kind.
  void ClearColor(int color, ChipType as) {
    for (const BoardPosition cell : kBoardCells) {
      const Chip* piece = board.GetChip(cell.x, cell.y);
      // Without a colour, as with a negative id, nothing is cleared.
      if (piece == nullptr || piece->id != color || color < 0) continue;
      Crush(cell, color, true);
      // Runs even if the cell was crushed earlier, since the piece still turns into the given
      // kind.
      Explode(as, cell, color);
    }
  }

  const BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  // Only a reference, so the grid must outlive the tally.
  const Grid<double>& placeWorth;
  Grid<bool> crushed;
  // Kept apart from the crushed cells, because a match beside an obstacle hits it without crushing
  // its cell.
  Grid<bool> obstacleHit;
  bool paints = false;
};

/// What it is worth that the swap carries this piece from one cell to the other.
double WorthOfCarrying(const Chip& piece, const Slot& from, const Slot& to) {
  if (piece.chipType != ChipType::BringDown && piece.chipType != ChipType::OreoCracker) return 0;
  // Coming from 5 steps away to 2 gives 30, the way back costs 30, and neither goes beyond 40.
  return kUnit * std::clamp(StepsToExit(from) - StepsToExit(to), -4, 4);
}

}  // namespace

// Worked out once, for the board as it rests now. After a move the judge is out of date and a new
// one is needed.
MoveJudge::MoveJudge() : placeWorth(GoalPlaces()) {}

bool MoveJudge::Knows(IBlockType block) {
  return GoalOf(block).has_value() ||
         std::ranges::any_of(kJudgedApart, [block](auto& run) { return IsBetween(block, run.first, run.second); });
}

std::optional<CollectBlockType> MoveJudge::GoalOf(IBlockType block) {
  const auto* rule =
      std::ranges::find_if(kObstacles, [block](auto& row) { return IsBetween(block, row.first, row.last); });
  return rule == std::end(kObstacles) ? std::nullopt : std::optional(rule->goal);
}

double MoveJudge::WorthOf(const Gesture& gesture) const {
  const Slot& from = *BoardManager::main->GetSlot(gesture.from);
  const Slot& to = *BoardManager::main->GetSlot(gesture.to);
  const Chip& moved = *from.GetChip();
  // A blocked cell counts as having no partner, which sends the gesture to the roll below. The
  // starting cell must hold a piece.
  const Chip* other = to.block ? nullptr : to.GetChip().Get();

  Tally tally(placeWorth);
  // Asked before the roll, so a candy swiped onto a piece it can mix with counts as a combination.
  if (other != nullptr && BombMixEffect::ContainsPair(moved.chipType, other->chipType)) {
    tally.Combine(from, to);
  } else if (other == nullptr || moved.chipType == ChipType::CandyChip) {
    tally.Roll(from, gesture.to);
  } else {
    // Assigns rather than adds, so it has to come before the matches. A piece that moves away from
    // its exit makes this negative.
    tally.worth = WorthOfCarrying(moved, from, to) + WorthOfCarrying(*other, to, from);
    const Move swap{.fromX = from.x, .fromY = from.y, .toX = to.x, .toY = to.y};
    // MatchAnaliz and the tally need to see the pieces in their new places. The same call below
    // swaps them back, so nothing may return in between.
    GameMain::AnalizSwap(swap);
    for (const Slot* cell : {&from, &to}) {
      // Both matches go into one tally, so a cell or an obstacle that they share is paid for once.
      if (const auto match = cell->slotForChip->MatchAnaliz()) tally.Match(*match);
    }
    GameMain::AnalizSwap(swap);
  }
  return tally.worth;
}
