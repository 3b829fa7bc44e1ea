/*
 * Decides which colours a board plays with and fills in its first pieces. `InitForGamePlay` turns
 * weights into bags, lists that hold an index once per unit of weight, and a draw picks one
 * element. It must run before `FirstChipGeneration`, which draws from the colour bag. Until the
 * last pass of that method, the codes in `chips` are one above the colour ids in the bag.
 */
#include <algorithm>
#include <iterator>

#include "board/model/map_board_data.h"
#include "board/model/map_data.h"
#include "engine/base/random.h"

namespace {

// Bounds the redraws, since a bag with a single colour can never avoid a match beside its own
// kind.
constexpr int kMostRedraws = 100;
constexpr int kBonusColorWeight = 20;
constexpr int kBonusColorSpecialWeight = 30;

struct Offset {
  int x;
  int y;
};

// The neighbours that would make a line of three, or a square of four, with a piece of their colour.
constexpr Offset kLines[][2] = {{{0, 1}, {0, 2}},   {{1, 0}, {2, 0}},  {{0, -1}, {0, -2}},
                                {{-1, 0}, {-2, 0}}, {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}};
constexpr Offset kSquares[][3] = {
    {{-1, 1}, {0, 1}, {-1, 0}}, {{0, 1}, {1, 1}, {1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, -1}, {1, -1}, {1, 0}}};

// Needs the cell's own code in `chips` already. Neighbours outside the board read as 0 and undrawn
// cells hold 0, so neither equals a drawn code of 1 to 6.
bool CompletesMatch(const MapBoardData& board, int x, int y) {
  const auto isSame = [&](Offset offset) { return board.GetChip(x + offset.x, y + offset.y) == board.chips(x, y); };
  const auto allSame = [&](const auto& pattern) { return std::ranges::all_of(pattern, isSame); };
  return std::ranges::any_of(kLines, allSame) || std::ranges::any_of(kSquares, allSame);
}

int Draw(const std::vector<int>& bag) {
  if (bag.empty()) return 0;
  return bag[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bag.size())))];
}

template <typename Predicate>
std::vector<int> ColorIdsWithout(Predicate isUsed) {
  std::vector<int> ids;
  for (int id = 0; id < kColorCount; ++id) {
    if (!isUsed(id)) ids.push_back(id);
  }
  return ids;
}

// Looks for a colour that no special generator drops with a weight above 0, then gives the same
// one to all of them. Entries 0 to 5 stand for N1 to N6, so the colour id is the index, while the
// stored colour is the id plus 1.
void AddColorToSpecialGenerators(MapBoardData& board) {
  auto& generators = board.dicGeneratorSpecialDropBlock;
  const auto unused = ColorIdsWithout([&](int id) {
    return std::ranges::any_of(generators, [&](const auto& generator) {
      return std::ranges::any_of(generator.second.dropBlocks,
                                 [&](const auto& entry) { return entry.prob > 0 && entry.chipColor == id + 1; });
    });
  });
  if (generators.empty() || unused.empty()) return;

  const int id = Draw(unused);
  for (auto& [cell, list] : generators) {
    list.totalProb += kBonusColorSpecialWeight;
    list.dropBlocks.at(static_cast<std::size_t>(id)) = {{ChipType::SimpleChip, id + 1}, kBonusColorSpecialWeight};
  }
}

// The piece code of a cell once its obstacle has had its say.
int CodeUnderObstacle(const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  if (!board.slots[cell]) return MapBoardData::kNoChip;
  // Such a block holds a piece, so a code of -1 is raised to 0 and a colour will be drawn.
  if (MapData::IsBlockTypeIncludingChip(block)) return std::max(board.chips[cell], 0);
  // The distance from `NumberChocolate` is the colour code, and a distance of 0 leaves the colour
  // to chance.
  if (MapData::IsNumberChocolate(block) && board.inOrder[cell] == 1) return block - IBlockType::NumberChocolate;
  return block == IBlockType::None ? board.chips[cell] : MapBoardData::kNoChip;
}

}  // namespace

void MapBoardData::InitForGamePlay() {
  MapData& level = *MapData::main;
  chipCount = GetChipCount();
  dropRandomChipColor = GenerateRandomList(dropBlockProb);
  level.dropRandomBringDown = GenerateRandomList(level.dropBringDownProb);
  for (auto& region : listMovingSlot) region.InitForGamePlay();
  for (auto& square : listRotationSlot) square.InitForGamePlay();
  if (level.target == GoalTarget::Digging) level.InitForDiggingMode();
}

int MapBoardData::GetChipCount() const {
  return static_cast<int>(std::ranges::count_if(dropBlockProb, [](int weight) { return weight > 0; }));
}

// Weights 2, 0, 1 give the bag 0, 0, 2: a weight of 0 adds nothing but still uses up its index.
std::vector<int> MapBoardData::GenerateRandomList(std::span<const int> objProb) {
  std::vector<int> bag;
  int value = 0;
  for (const int weight : objProb) std::fill_n(std::back_inserter(bag), weight, value++);
  return bag;
}

int MapBoardData::GetRandomChip() const { return Draw(dropRandomChipColor); }

int MapBoardData::GetRandomChipExceptOneColor(int exceptColorId) const {
  std::vector<int> others = dropRandomChipColor;
  std::erase(others, exceptColorId);
  return others.empty() ? exceptColorId : Draw(others);
}

int MapBoardData::GetRandomBringDown() { return Draw(MapData::main->dropRandomBringDown); }

// Obstacles are settled first, so that the match test sees every fixed colour. The step down to
// ids comes last, because during the draws 0 still means undrawn, while as an id it is a colour.
void MapBoardData::FirstChipGeneration() {
  for (const BoardPosition cell : kBoardCells) chips[cell] = CodeUnderObstacle(*this, cell);
  for (const BoardPosition cell : kBoardCells) {
    if (chips[cell] == 0) NewRandomChipFirstGeneration(cell.x, cell.y, true);
  }
  for (const BoardPosition cell : kBoardCells) {
    if (chips[cell] > 0 && !IsReservedChipCode(chips[cell])) --chips[cell];
  }
}

void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
  chips(x, y) = GetRandomChip() + 1;
  for (int redraws = 0; unmatching && redraws < kMostRedraws && CompletesMatch(*this, x, y); ++redraws) {
    chips(x, y) = GetRandomChip() + 1;
  }
}

// With the default bag of 100, twenty copies give the new colour 20 draws in 120, one in six. If
// the bag holds every colour it stays unchanged, but the special generators are still looked at.
void MapBoardData::AddChipTypeInRandomList() {
  const auto unused = ColorIdsWithout([&](int id) { return std::ranges::count(dropRandomChipColor, id) > 0; });
  if (!unused.empty()) dropRandomChipColor.insert(dropRandomChipColor.end(), kBonusColorWeight, Draw(unused));
  AddColorToSpecialGenerators(*this);
}
