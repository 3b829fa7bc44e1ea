#include "board/model/level_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "board/model/map_data.h"
#include "play/tutorial/tutorial_scripts.h"

namespace {

// A bag holds one element for each unit of weight.
constexpr int kLargestWeight = 10'000;
constexpr int kHighestChocolateNumber = 9;

std::string Name(BoardPosition cell) { return fmt::format("({}, {})", cell.x, cell.y); }

bool IsInsideGrid(const CellRect& area) {
  return std::ranges::all_of(area.Cells(), [](BoardPosition cell) { return IsInsideBoard(cell.x, cell.y); });
}

bool HasPositive(std::span<const int> weights) {
  return std::ranges::any_of(weights, [](int weight) { return weight > 0; });
}

void CheckWeight(const MapData& level, const char* field, int weight) {
  if (weight < 0 || weight > kLargestWeight) {
    throw LevelError(level.gid, field, fmt::format("the weight {} is not between 0 and {}", weight, kLargestWeight));
  }
}

class BoardChecker {
 public:
  BoardChecker(const MapData& owner, const MapBoardData& checked) : level(owner), board(checked) {}

  void Check(bool isFirst) {
    CheckGate({board.gateEnterX, board.gateEnterY}, "entrance");
    CheckGate({board.gateExitX, board.gateExitY}, "exit");
    for (const BoardPosition cell : kBoardCells) CheckCell(cell);
    CheckRails();
    for (const auto& region : board.listMovingSlot) CheckMovingRegion(region);
    for (const auto& square : board.listRotationSlot) CheckRotatingRegion(square);
    CheckWeights();
    CheckColorBag();
    if (const Match3::TutorialScript* script = Match3::FindTutorialScript(level.gid); script && isFirst) {
      CheckTutorialFits(*script);
    }
  }

 private:
  [[noreturn]] void Refuse(const char* field, const std::string& reason) const {
    throw LevelError(level.gid, field, reason);
  }

  void CheckGate(BoardPosition gate, std::string_view name) const {
    if (gate != BoardPosition(-1, -1) && !IsInsideBoard(gate.x, gate.y)) {
      Refuse("road", fmt::format("the {} gate at {} is outside the grid", name, Name(gate)));
    }
  }

  void CheckCell(BoardPosition cell) const {
    const RescueGingerManSize figure = board.rescueGinerManSize[cell];
    if (!IsInsideGrid({cell.x, cell.y, Utils::GetRescueGingerManSizeWidth(figure),
                       Utils::GetRescueGingerManSizeHeight(figure)})) {
      Refuse("board_data", fmt::format("the hidden figure at {} reaches outside the grid", Name(cell)));
    }
    const int number = board.inOrder[cell];
    if (MapData::IsNumberChocolate(board.blocks[cell]) && (number < 1 || number > kHighestChocolateNumber)) {
      Refuse("board_data",
             fmt::format("the numbered block at {} needs a number from 1 to {}", Name(cell), kHighestChocolateNumber));
    }
  }

  // Rails are closed rings exactly when each rail cell leads to a rail cell that no other leads to.
  void CheckRails() const {
    std::set<BoardPosition> entered;
    for (const auto& [cell, next] : board.dicRailNextPosition) {
      if (!IsInsideBoard(next.x, next.y)) {
        Refuse("board_data", fmt::format("the rail at {} leads outside the grid, to {}", Name(cell), Name(next)));
      }
      if (!board.rail[next]) {
        Refuse("board_data", fmt::format("the rail at {} is not a closed ring: {} is no rail", Name(cell), Name(next)));
      }
      if (!entered.insert(next).second) {
        Refuse("board_data", fmt::format("the rail is not a closed ring: two cells lead to {}", Name(next)));
      }
    }
  }

  // A digging level fills its gaps with blank cells.
  bool HasCell(BoardPosition cell) const { return board.slots[cell] || level.target == GoalTarget::Digging; }

  // What the first pieces will be, as the board is dealt: an obstacle that leaves no room holds none, a lock holds one
  // whatever its code, and a special makes one even where the code has no colour.
  bool StartsWithPiece(BoardPosition cell) const {
    if (!board.slots[cell] || !MapData::LeavesRoomForChip(board.blocks[cell])) return false;
    if (MapData::IsBlockTypeIncludingChip(board.blocks[cell]) || board.powerUps[cell] != Powerup::None) return true;
    const int code = board.chips[cell];
    return code >= 0 && code <= kColorCount;
  }

  // The tutorial opens holes in its overlay around its cells and swaps the pieces it names, so these must be there when
  // the level begins. A region that moves or turns takes its cells along after a swap, so the steps that come after one
  // must find theirs outside every region.
  void CheckTutorialFits(const Match3::TutorialScript& script) const {
    bool afterSwap = false;
    const auto requireCell = [&](BoardPosition cell) {
      if (!IsInsideBoard(cell.x, cell.y)) {
        Refuse("board_data", fmt::format("the tutorial's cell {} is outside the grid", Name(cell)));
      }
      if (!HasCell(cell)) Refuse("board_data", fmt::format("the tutorial's cell {} is a gap", Name(cell)));
      if (!afterSwap) return;
      for (const auto& region : board.listMovingSlot) {
        if (region.StartArea().Contains(cell.x, cell.y) || region.TargetArea().Contains(cell.x, cell.y)) {
          Refuse("moving",
                 fmt::format("the region \"{}\" moves the tutorial's cell {}", region.GetJsonFormat(), Name(cell)));
        }
      }
      for (const auto& square : board.listRotationSlot) {
        if (square.Area().Contains(cell.x, cell.y)) {
          Refuse("rotation",
                 fmt::format("the region \"{}\" turns the tutorial's cell {}", square.GetJsonFormat(), Name(cell)));
        }
      }
    };
    const auto requirePiece = [&](BoardPosition cell) {
      requireCell(cell);
      if (!StartsWithPiece(cell)) {
        Refuse("board_data", fmt::format("the tutorial's cell {} holds no piece", Name(cell)));
      }
    };
    using enum Match3::TutorialStep::Kind;
    for (const Match3::TutorialStep& step : script.steps) {
      for (const Match3::TutorialHole& hole : step.holes) requireCell(hole.cell);
      // A booster may be aimed at an obstacle as well as at a piece.
      if (step.kind == AimBooster) requireCell(step.cell);
      if (step.kind == Drag) {
        requirePiece(step.cell);
        requirePiece(step.partner);
        afterSwap = true;
      }
    }
  }

  void CheckMovingRegion(const MapDataMovingSlot& region) {
    const std::string name = region.GetJsonFormat();
    Claim("moving", name, {region.StartArea(), region.TargetArea()});
    for (const BoardPosition cell : region.TargetArea().Cells()) {
      if (HasCell(cell) && !region.StartArea().Contains(cell.x, cell.y)) {
        Refuse("moving", fmt::format("the region \"{}\" would land on the cell {}", name, Name(cell)));
      }
    }
  }

  // A square's cells keep the way they fall as it turns, so cells that fall different ways would be set to pass their
  // pieces round in a loop that never comes to rest.
  void CheckRotatingRegion(const MapDataRotationSlot& square) {
    const std::string name = square.GetJsonFormat();
    Claim("rotation", name, {square.Area()});
    std::set<DropDirection> ways;
    for (const BoardPosition cell : square.Area().Cells()) {
      if (board.slots[cell]) ways.insert(board.dropDirection[cell]);
    }
    if (ways.size() > 1) Refuse("rotation", fmt::format("the cells of the region \"{}\" fall different ways", name));
  }

  // Regions move side by side, so no position may belong to two of them.
  void Claim(const char* field, const std::string& name, std::initializer_list<CellRect> areas) {
    std::set<BoardPosition> cells;
    for (const CellRect& area : areas) {
      if (area.width <= 0 || area.height <= 0) Refuse(field, fmt::format("the region \"{}\" has no cells", name));
      if (!IsInsideGrid(area)) Refuse(field, fmt::format("the region \"{}\" reaches outside the grid", name));
      for (const BoardPosition cell : area.Cells()) cells.insert(cell);
    }
    for (const BoardPosition cell : cells) {
      if (!claimed.insert(cell).second) {
        Refuse(field, fmt::format("the region \"{}\" meets another region at {}", name, Name(cell)));
      }
    }
  }

  void CheckWeights() const {
    for (const int weight : board.dropBlockProb) CheckWeight(level, "drop_block_prob", weight);
    for (const auto& [cell, list] : board.dicGeneratorSpecialDropBlock) {
      for (const auto& entry : list.dropBlocks) CheckWeight(level, "drop", entry.prob);
    }
  }

  bool DrawsColor(BoardPosition cell) const {
    if (!board.slots[cell]) return false;
    const IBlockType block = board.blocks[cell];
    const int code = board.chips[cell];
    if (board.HasGenerator(cell) || block == IBlockType::NumberChocolate) return true;
    if (MapData::IsBlockTypeIncludingChip(block) && code == MapBoardData::kNoChip) return true;
    return MapData::LeavesRoomForChip(block) &&
           (code == 0 || (code > kColorCount && board.powerUps[cell] != Powerup::None));
  }

  void CheckColorBag() const {
    if (HasPositive(board.dropBlockProb)) return;
    for (const BoardPosition cell : kBoardCells) {
      if (DrawsColor(cell)) {
        Refuse("drop_block_prob", fmt::format("every weight is 0, but the cell {} needs a random colour", Name(cell)));
      }
    }
  }

  const MapData& level;
  const MapBoardData& board;
  std::set<BoardPosition> claimed;
};

}  // namespace

void CheckLevel(const MapData& level) {
  for (const int weight : level.dropBringDownProb) CheckWeight(level, "map_mode", weight);
  if (level.target == GoalTarget::BringDown && !HasPositive(level.dropBringDownProb)) {
    throw LevelError(level.gid, "map_mode", "every weight of the objects to bring down is 0");
  }
  // Without a direction the scroll would repeat its empty steps for ever.
  if (level.target == GoalTarget::Digging && level.GetDiggingDirectionXYDelta() == BoardPosition()) {
    throw LevelError(level.gid, "map_mode",
                     fmt::format("the digging direction {} is not 1 to 4", level.diggingScrollDirection));
  }
  // The tutorial plays on the board that the level opens with.
  for (const auto& board : level.listBoardData) BoardChecker(level, *board).Check(board == level.listBoardData.front());
}
