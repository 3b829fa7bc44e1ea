#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/board_enums.h"
#include "board/model/board_position.h"
#include "board/model/board_regions.h"
#include "board/model/generator_drops.h"
#include "board/model/grid.h"
#include "board/model/table_rows.h"

inline constexpr int kColorCount = 6;

/// One board of a level, as parallel grids. While the board is played, `slots`, `chips` and `blocks` mirror it.
class MapBoardData {
 public:
  static constexpr int width = kBoardWidth;
  static constexpr int height = kBoardHeight;
  static constexpr int kNoChip = -1;
  static constexpr std::string_view kDropDirectionLetters = "DRLU";  ///< By `DropDirection`.

  /// The pieces that a special generator's list can name, in entry order.
  static constexpr std::array<std::string_view, kWeightedDropCount> blockListNames{
      "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
      "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

  /// A full board of random pieces in four colours.
  MapBoardData() = default;
  /// Throws `LevelError` when one of the row's texts breaks the grammar.
  explicit MapBoardData(const PacketGameMapData& packetData);

  bool GetSlot(int x, int y) const { return IsInsideBoard(x, y) && slots(x, y); }
  int GetChip(int x, int y) const { return IsInsideBoard(x, y) ? chips(x, y) : 0; }
  static int GetChipDig(int digGridX, int digGridY);
  bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }
  bool HasGenerator(BoardPosition pos) const;
  bool HasTutorialCells() const { return tutorial1X != -1 && tutorial1Y != -1 && tutorial2X != -1 && tutorial2Y != -1; }
  /// Codes that stay as they are in `chips` and make no piece.
  static constexpr bool IsReservedChipCode(int code) { return code == 9 || code == 10; }
  /// The place of a name in `blockListNames`, or -1.
  static int GetGeneratorSpecialBlockIndex(std::string_view strBlockName);

  // --- Colours and first pieces (map_board_data_colors.cpp) ---

  /// Fills the bags and resets the regions. Needs `MapData::main`.
  void InitForGamePlay();
  /// Draws every colour that the table left to chance, then turns the codes in `chips` into colour ids.
  void FirstChipGeneration();
  void NewRandomChipFirstGeneration(int x, int y, bool unmatching);
  int GetChipCount() const;
  /// A bag that holds each index as often as its weight says.
  static std::vector<int> GenerateRandomList(std::span<const int> objProb);
  /// A colour id from the bag. An empty bag gives 0.
  int GetRandomChip() const;
  /// Gives `exceptColorId` itself only when the bag holds nothing else.
  int GetRandomChipExceptOneColor(int exceptColorId) const;
  static int GetRandomBringDown();
  /// Brings one more colour into play, so that the cascades of the bonus phase die down.
  void AddChipTypeInRandomList();

  // --- Editing (map_board_data.cpp) ---

  void SetChip(int x, int y, ChipType chipType, int chipID);
  void SetBlock(int x, int y, IBlockType blockType) { blocks(x, y) = blockType; }
  void SetRescueBear(int x, int y, int sizeW, int sizeH);
  void RemoveRescueBear(int x, int y) { rescueGinerManSize(x, y) = RescueGingerManSize::Null; }
  void SetRailNextPosition(int x, int y, int nextX, int nextY);
  void RemoveRail(int x, int y);
  /// Both keep the list that the cell already has.
  MapDataGeneratorDrop& AddGeneratorDropList(BoardPosition pos);
  MapDataGeneratorSpecialDrop& AddGeneratorSpecialDropList(BoardPosition pos);
  void SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view blockName);
  void SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view blockName, int prob);
  void RemoveGeneratorDropList(BoardPosition pos) { dicGeneratorDropBlock.erase(pos); }
  void RemoveGeneratorSpecialDropList(BoardPosition pos) { dicGeneratorSpecialDropBlock.erase(pos); }
  /// These three throw when two regions share the coordinates.
  void AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork);
  void RemoveRotationSlot(int cx, int cy);
  void RemoveMovingSlot(int sx, int sy);

  // --- Back to table text (map_board_data_writer.cpp) ---

  /// The whole row, but for its `gid` and `mid`.
  PacketGameMapData ToRow(GoalTarget goalTarget) const;
  std::string GetBoardJsonFormat(GoalTarget goalTarget) const;
  std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const;
  std::string GetRoadJsonFormat() const;
  std::string GetGeneratorDropJsonFormat() const;
  std::string GetGeneratorSpecialDropJsonFormat() const;
  std::string GetDropBlockProbJsonFormat() const;
  std::string GetMovingJsonFormat() const;
  std::string GetRotaitonJsonFormat() const;
  std::string GetMapParamJsonFormat() const;

  // Cells and what stands in them.
  Grid<bool> slots{true};
  /// As read: -1 no piece, 0 any colour, 1 to 6 a colour. After `FirstChipGeneration`: -1 or a colour id 0 to 5.
  Grid<int> chips;
  Grid<Powerup> powerUps;
  Grid<IBlockType> blocks;
  Grid<int> inOrder;  ///< Numbered chocolate: its number.
  Grid<int> param1;   // pastry bag: turns between two shots
  Grid<int> param2;   // pastry bag: jails per shot

  // Layers.
  Grid<int> rockCandyTile;
  Grid<bool> jellyTile;
  Grid<bool> milkTile;
  Grid<bool> yarn;
  Grid<int> clothButton;
  Grid<int> ribbon;
  Grid<int> knot;
  Grid<bool> safeObsSlot;
  Grid<RescueGingerManSize> rescueGinerManSize;  ///< As read, only on a figure's top-left cell.
  Grid<int> rescueGingerManSubPosX;
  Grid<int> rescueGingerManSubPosY;

  // How pieces fall.
  Grid<DropDirection> dropDirection;
  Grid<bool> dropLock;
  Grid<bool> wallsH;  ///< On the cell's top edge.
  Grid<bool> wallsV;  ///< On the cell's right edge.
  Grid<bool> dropWallsH;
  Grid<bool> dropWallsV;
  Grid<int> tunnel;
  Grid<int> teleport;  ///< The portal code of the receiving cell, or 0.
  Grid<bool> bringDownGenerator;
  Grid<bool> bringDownGoal;
  std::map<BoardPosition, MapDataGeneratorDrop> dicGeneratorDropBlock;
  std::map<BoardPosition, MapDataGeneratorSpecialDrop> dicGeneratorSpecialDropBlock;

  // Parts that move.
  Grid<bool> rail;
  Grid<int> railImage;
  std::map<BoardPosition, BoardPosition> dicRailNextPosition;
  std::vector<MapDataMovingSlot> listMovingSlot;
  std::vector<MapDataRotationSlot> listRotationSlot;

  // Colours.
  std::array<int, kColorCount> dropBlockProb{25, 25, 25, 25, 0, 0};
  std::vector<int> dropRandomChipColor;
  int chipCount = 0;

  // Single cells; -1 where the board has none.
  int gateEnterX = -1;
  int gateEnterY = -1;
  int gateExitX = -1;
  int gateExitY = -1;
  int tutorial1X = -1;
  int tutorial1Y = -1;
  int tutorial2X = -1;
  int tutorial2Y = -1;

  bool isNewMap = false;  ///< Made empty on demand, not read from a row.
};
