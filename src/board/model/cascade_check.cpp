#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

#include "board/model/level_checks.h"
#include "board/model/map_data.h"

namespace {

// Measured in play on full boards: past these limits a single cascade runs for minutes, or never ends. Fewer colours
// beside the common one make a cascade longer, so the limit of one colour holds for three colours, too.
constexpr double kLargestShare = 0.901;
constexpr double kLargestShareOfOneColor = 0.6;
constexpr double kLargestShareOfTwoColors = 0.85;
constexpr int kMostCellsForTwoColors = 25;
// A piece that passes many others on its way, as down a whirlpool, meets many chances to match: there three colours
// alone keep a cascade going.
constexpr int kLongestLineForThreeColors = 16;
constexpr double kLargestShareOfThreeColors = 0.9;

constexpr std::array<BoardPosition, 4> kFallSteps{{{0, -1}, {1, 0}, {-1, 0}, {0, 1}}};  // by DropDirection

/// The share of each colour among the dropped pieces. Pieces without a colour make up the rest.
using Shares = std::array<double, kColorCount>;

Shares BagShares(const MapBoardData& board) {
  double total = 0;
  for (const int weight : board.dropBlockProb) total += weight;
  Shares shares{};
  for (std::size_t id = 0; id < shares.size() && total > 0; ++id) shares[id] = board.dropBlockProb[id] / total;
  return shares;
}

void Add(Shares& sum, const Shares& part, double factor) {
  for (std::size_t id = 0; id < sum.size(); ++id) sum[id] += part[id] * factor;
}

/// What a generator drops in the long run, when its script is used up.
Shares SharesOf(const MapBoardData& board, BoardPosition generator) {
  const auto list = board.dicGeneratorSpecialDropBlock.find(generator);
  if (list == board.dicGeneratorSpecialDropBlock.end() || list->second.SumOfWeights() == 0) return BagShares(board);

  Shares shares{};
  for (const auto& entry : list->second.dropBlocks) {
    const double share = static_cast<double>(entry.prob) / list->second.SumOfWeights();
    if (entry.chipType == ChipType::ChamelonChip) Add(shares, BagShares(board), share);
    if (entry.chipColor > 0) shares.at(static_cast<std::size_t>(entry.chipColor - 1)) += share;
  }
  return shares;
}

/// The cells that a piece from this cell falls through, in a straight line or round corners, up to a cell it has
/// passed already.
int LineOfFall(const MapBoardData& board, BoardPosition cell) {
  std::set<BoardPosition> passed;
  while (board.GetSlot(cell.x, cell.y) && passed.insert(cell).second) {
    const auto [dy, dx] = kFallSteps.at(static_cast<std::size_t>(board.dropDirection[cell]));
    cell = {cell.x + dx, cell.y + dy};
  }
  return static_cast<int>(passed.size());
}

/// The generator's cell and the next two in its line of fall.
bool FeedsALineOfThree(const MapBoardData& board, BoardPosition cell) {
  const DropDirection direction = board.dropDirection[cell];
  const auto [dy, dx] = kFallSteps.at(static_cast<std::size_t>(direction));
  return board.GetSlot(cell.x + dx, cell.y + dy) && board.dropDirection(cell.x + dx, cell.y + dy) == direction &&
         board.GetSlot(cell.x + 2 * dx, cell.y + 2 * dy);
}

void CheckBoard(int level, const MapBoardData& board) {
  const auto refuse = [&](const std::string& what) {
    throw LevelError(level, board.dicGeneratorSpecialDropBlock.empty() ? "drop_block_prob" : "drop",
                     what + ", so cascades would not end");
  };

  Shares all{};
  int generators = 0;
  int cells = 0;
  int longestLine = 0;
  for (const BoardPosition cell : kBoardCells) {
    cells += board.slots[cell] ? 1 : 0;
    if (!board.HasGenerator(cell)) continue;
    longestLine = std::max(longestLine, LineOfFall(board, cell));
    const Shares own = SharesOf(board, cell);
    if (std::ranges::max(own) > kLargestShare && FeedsALineOfThree(board, cell)) {
      refuse(fmt::format("the generator at ({}, {}) drops little else but one colour", cell.x, cell.y));
    }
    Add(all, own, 1);
    ++generators;
  }

  std::ranges::sort(all, std::greater());
  const bool isLarge = cells > kMostCellsForTwoColors;
  if (generators >= 3 && all[0] > (isLarge ? kLargestShareOfOneColor : kLargestShare) * generators) {
    refuse(fmt::format("the generators drop {:.0f}% of one colour", 100 * all[0] / generators));
  }
  if (isLarge && all[0] + all[1] > kLargestShareOfTwoColors * generators) {
    refuse(fmt::format("the generators drop {:.0f}% of two colours", 100 * (all[0] + all[1]) / generators));
  }
  if (longestLine > kLongestLineForThreeColors && all[0] + all[1] + all[2] > kLargestShareOfThreeColors * generators) {
    refuse(fmt::format("a line of fall passes {} cells, and the generators drop {:.0f}% of three colours", longestLine,
                       100 * (all[0] + all[1] + all[2]) / generators));
  }
}

}  // namespace

void CheckCascadesEnd(const MapData& level) {
  for (const auto& board : level.listBoardData) CheckBoard(level.gid, *board);
}
