#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/board_enums.h"
#include "board/model/level_error.h"
#include "board/model/map_board_data.h"
#include "board/model/map_data_collect_block.h"
#include "board/model/table_rows.h"
#include "engine/base/run_static.h"

/// One level: its goal, its moves and its boards. The static side holds the rows of both level tables.
class MapData {
 public:
  static constexpr int MaxBossThrowBlockCount = 6;
  static constexpr int MaxBlockColor = kColorCount;
  static constexpr int MaxCollect = 4;
  static constexpr int MaxWidth = kBoardWidth;
  static constexpr int MaxHeight = kBoardHeight;
  static constexpr int MaxDropList = kScriptedDropCount;
  static constexpr int MaxDropProbList = kWeightedDropCount;
  static constexpr int MaxKindOfBringDown = 3;

  /// The level being played or about to be. It is replaced whole, also while the board of a won level still shows.
  static inline std::shared_ptr<MapData>& main = engine::RunStatic<std::shared_ptr<MapData>>();

  /// Thirty moves on an empty board.
  MapData() { Reset(); }
  /// The level of the tables; the defaults when they have no such level. Throws `LevelError` when it is refused.
  explicit MapData(int newGid);
  /// A level from rows that need not be in the tables. Throws `LevelError` when it is refused.
  MapData(const PacketGameLevelData& levelRow, std::span<const PacketGameMapData> boardRows);

  void Reset();

  MapBoardData& CurrentMapBoardData() { return *ShareCurrentMapBoardData(); }
  /// For a holder that outlives this level.
  const std::shared_ptr<MapBoardData>& ShareCurrentMapBoardData();
  int SubMapCount() const { return static_cast<int>(listBoardData.size()); }
  int GetRescueGingerManCount() const;
  /// Bring-down objects or crackers enter and leave the board at marked cells.
  bool HasBringDownCells() const { return UsesBringDownCells(target); }
  static constexpr bool UsesBringDownCells(GoalTarget goal) {
    return goal == GoalTarget::BringDown || goal == GoalTarget::CollectCracker;
  }

  std::string GetCollectJsonFormat() const;
  std::string GetParamJsonFormat() const;

  // --- The tables (map_data_tables.cpp) ---

  /// Takes the level rows, with the extra moves that the remote configuration grants.
  static void ReceiveServerGameData(std::span<const PacketGameLevelData> lists);
  /// Takes the board rows and tries every level. The refused ones are logged and returned; the others stay playable.
  static std::vector<LevelError> ReceiveServerMapData(std::span<const PacketGameMapData> lists);
  static int LevelCount() { return static_cast<int>(dicServerGameData.size()); }
  static GoalTarget GetGoalTarget(int level);
  static bool IsHardLevel(int level) { return dicServerGameData.contains(level); }
  /// A plain level that asks for special pieces to be made.
  static bool IsCollectMakeSpecial(int level);

  using LevelRows = std::map<int, PacketGameLevelData>;
  /// Board 1 of each level; empty when the level has rows for other boards only.
  using BoardRows = std::map<int, std::optional<PacketGameMapData>>;
  static inline LevelRows& dicServerGameData = engine::RunStatic<LevelRows>();
  static inline BoardRows& dicArrayServerMapData = engine::RunStatic<BoardRows>();

  // --- Codes of pieces and obstacles (map_data_codes.cpp) ---

  /// Throws `table_text::Malformed` when the code lacks one of its numbers.
  static IBlockType GetBlockTypeFromString(std::string_view blockName);
  static ChipType GetChipTypeFromString(std::string_view blockName);
  /// 1 to 6, or 0 for none in particular.
  static int GetChipColorFromString(std::string_view chipName);
  static std::string GetChipJsonFormat(ChipType chipType, int chipID);
  static std::string GetBlockJsonFormat(IBlockType blockType);
  static Powerup ChipTypeToPowerup(ChipType chipType);
  static ChipType GetChipTypeFromPower(Powerup powerUp);
  /// The letter that follows the colour in a piece code.
  static Powerup GetPowerupFromLetter(char letter);
  /// The code of such a piece names a colour.
  static bool IsColouredChipType(ChipType chipType);

  static constexpr bool IsNumberChocolate(IBlockType blockType) {
    return IsBetween(blockType, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6);
  }
  /// The obstacle lies over a piece.
  static constexpr bool IsBlockTypeIncludingChip(IBlockType blockType) {
    return blockType == IBlockType::ChocolateJail || blockType == IBlockType::GreenSlimeChild;
  }
  /// A cell with this obstacle, or with none, can hold a piece.
  static constexpr bool LeavesRoomForChip(IBlockType blockType) {
    return blockType == IBlockType::None || IsBlockTypeIncludingChip(blockType);
  }
  static constexpr int GetBlockLayerNo(IBlockType blockType) { return IsBlockTypeIncludingChip(blockType) ? 2 : 1; }

  // --- Digging (map_data_digging.cpp): the boards after the first, stacked into one grid that scrolls in ---

  static constexpr int kDigUp = 1;
  static constexpr int kDigDown = 2;
  static constexpr int kDigRight = 3;
  static constexpr int kDigLeft = 4;

  void InitForDiggingMode();
  void SetWidthDigAndHeightDig();
  /// Where a cell of one of the later boards lies in the digging grid.
  BoardPosition DigCellOf(int boardIndex, BoardPosition cell) const;
  /// The cell lies on the edge at which new lines come in.
  bool DigCheckLastLine(int x, int y) const;
  BoardPosition GetDiggingDirectionXYDelta() const;
  /// The cell of the digging grid that enters next at board cell (x, y).
  BoardPosition TransformXYConsiderCurrentLineDataIndex(int x, int y) const;

  int gid = 1;
  GoalTarget target = GoalTarget::Score;
  int moveCount = 0;
  int orgMoveCount = 0;
  int reducingMoveCount = 0;
  std::array<MapDataCollectBlock, MaxCollect> collectBlocks;
  std::vector<std::shared_ptr<MapBoardData>> listBoardData;
  int currentBoardDataIndex = 0;
  bool isNewLevel = false;  ///< Built while the level table was empty.

  int keepShowBringDownObjectCount = 3;
  std::array<int, MaxKindOfBringDown> dropBringDownProb{};
  std::vector<int> dropRandomBringDown;

  std::array<int, MaxBossThrowBlockCount> bossThrowObsProbs{};

  int diggingScrollDirection = kDigUp;
  int currentLineDataIndex = 0;  ///< Lines brought onto the board so far.
  int widthDig = 0;
  int heightDig = 0;
  Grid<IBlockType> blocksDig{0, 0};
  Grid<int> chipsDig{0, 0};
  Grid<int> tunnelDig{0, 0};
  Grid<DropDirection> dropDirectionDig{0, 0};
  Grid<bool> dropLockDig{0, 0};
  Grid<int> rockCandyTileDig{0, 0};
  Grid<Powerup> powerUpsDig{0, 0};
  Grid<int> param1Dig{0, 0};
  Grid<int> param2Dig{0, 0};

 private:
  void Read(const PacketGameLevelData& levelRow, std::span<const PacketGameMapData> boardRows);
  void ReadCollectGoals(std::string_view text);
  void ReadModeParameter(std::string_view item);
};
