#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/cells/slot.h"
#include "board/model/map_board_data.h"
#include "board/outline/board_outline_type.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"

class CandyFactory;
class Crow;
class GreenSlimeParent;
class MilkCarton;
class PastryBag;
class Wall;

/// One hit on a cell.
struct CellHit {
  int x = 0;
  int y = 0;
  bool radius = false;  ///< It also reaches the obstacles next to the cell.
  ScoreType scoreType = ScoreType::None;
  bool includeCrushChip = true;  ///< It scores and destroys the cell's piece.
  int addScoreBlockCount = 0;
  int fromCrushId = -1;        ///< The colour that hits.
  Side crushDir = Side::Null;  ///< Where the blast is going.
  bool doPaintJelly = false;
  int subId = -1;  ///< The second colour of a combination.
};

/// The board of the running level: it builds the cells from the board model, finds them, hits them and puts pieces in.
class BoardManager : public Component {
 public:
  static constexpr double slotoffset = 68;  ///< From one cell's centre to the next.
  static constexpr double MOVING_SLOT_TIME = 1;
  static constexpr double defaultMutekiTime = 0.4;  ///< How long a special that a match made cannot be hit.
  static constexpr double kLiftedScale = 1.2;       ///< Of a region that turns or pulses.
  static constexpr double kLiftTime = 0.24;
  static constexpr int width = kBoardWidth;
  static constexpr int height = kBoardHeight;
  static constexpr int kKeepColor = -1;
  static constexpr std::array<std::string_view, kColorCount> chipTypes{"Red",   "Orange", "Yellow",
                                                                       "Green", "Blue",   "Purple"};
  static constexpr std::array<std::string_view, kColorCount> chipTypesSimple{"R", "O", "Y", "G", "B", "P"};

  static inline Ref<BoardManager> main;

  void Awake() override { main = this; }

  // Building (building/)

  /// Builds the first board of `MapData::main`.
  void StartBoard();
  /// Builds its current board in place of the old one, and then enables the level controller.
  void CreateBoard();
  void RemoveBoard();
  /// Puts the obstacle of that kind on a cell; some kinds make none.
  void CompatibleCreateBlock(int x, int y, IBlockType type, int param1 = 0, int param2 = 0);
  /// A bare cell under the slot group, not yet entered in `slots`.
  Slot& CreateSlot(std::string_view templateName, BoardPosition cell);

  // Finding cells (board_manager.cpp). Any coordinates may be asked for.

  Ref<Slot> GetSlot(int x, int y) const { return boardData && boardData->GetSlot(x, y) ? slots(x, y) : Ref<Slot>(); }
  Ref<Slot> GetSlot(BoardPosition cell) const { return GetSlot(cell.x, cell.y); }
  Ref<Slot> GetNearSlot(int x, int y, Side side) const {
    return GetSlot(x + Utils::SideOffsetX(side), y + Utils::SideOffsetY(side));
  }
  /// The cell whose own coordinates these are.
  Ref<Slot> GetSlotFromSlotPosition(int x, int y) const;
  Ref<BlockInterface> GetBlock(int x, int y) const;
  Ref<Chip> GetChip(int x, int y) const;
  /// Every cell, column by column from the left and each column from the bottom.
  std::vector<Ref<Slot>> AllSlots() const;
  /// In the world.
  Vec2 GetSlotPosition(int x, int y) const;
  /// Within the slot group.
  static Vec2 LocalSlotPosition(int x, int y) {
    return Vec2(x - (width - 1) / 2.0, y - (height - 1) / 2.0) * slotoffset;
  }
  /// From a cell's centre to its neighbour's on that side.
  static Vec2 SideStep(Side side) { return Vec2(Utils::SideOffsetX(side), Utils::SideOffsetY(side)) * slotoffset; }

  // Hitting cells (crush/board_crush.cpp)

  /// Wakes the regions, hits the layers, scores and destroys the piece, and hits the obstacles.
  /// True when the cell's own obstacle took the hit.
  bool SlotCrush(const CellHit& hit);
  void DelaySlotCrush(double delay, const CellHit& hit);
  /// Only the obstacles' part of a hit.
  bool BlockCrush(int x, int y, bool radius, int fromCrushId = -1, int subId = -1);
  void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount = 0);

  // Making pieces (crush/piece_factories.cpp). Each gives nothing for a colour id outside 0 to 5.

  /// Replaces the cell's piece. With `kKeepColor` an empty cell gets a colour from the bag.
  Ref<Chip> AddPowerup(int x, int y, Powerup p, int setChipId = kKeepColor);
  /// Replaces a plain piece chosen at random.
  void AddPowerup(Powerup p);
  Ref<Chip> GetNewSimpleChip(int x, int y, Vec2 position);
  Ref<Chip> GetNewSimpleChip(int x, int y, Vec2 position, int id);
  Ref<Chip> GetNewPlusMoveChip(int x, int y, Vec2 position, int id);
  Ref<Chip> GetNewBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Ref<Chip> GetNewColorHBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Ref<Chip> GetNewColorVBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Ref<Chip> GetNewRainbowBomb(int x, int y, Vec2 position, bool isCombination = false);
  Ref<Chip> GetNewCandyChip(int x, int y, Vec2 position, bool isCombination = false);
  Ref<Chip> GetBringDownChip(int x, int y, Vec2 position);
  Ref<Chip> GetOreoCrackerChip(int x, int y, Vec2 position);
  /// Puts the cell's new piece right behind the one that is falling ahead of it, at its speed.
  void SetChipPositionNextDownChip(int x, int y);
  /// A marker half a cell along the way from one point to another. The caller destroys it.
  Ref<Entity> GetNewFruitBoxDragLine(Vec2 from, Vec2 to);

  // The frames of the board, of its regions and of the tutorial's two cells (outline/)

  void DrawBoardOutline();
  BoardOutlineType GetOutlineType(int x, int y) const { return OutlineTypeAt(*boardData, x, y); }
  void OffBoardOutline();
  void FadeBoardOutline(bool isFadeIn);
  void DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot);
  void DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot);
  void DrawTutorialOutlineEffect();
  void RemoveTutorialOutlineEffect();

  // Walls, rails, gates and the layers of the goal modes (building/)

  /// Links every cell anew and cuts the links again at walls and tunnels.
  void RefreshNearSlots();
  void RefreshWall();
  void RefreshTunnelWall();
  Side GetGateDirection(int gateX, int gateY) const;
  void StartEffectFerrowGateFillMilk(bool isEnterGate);
  void GenerateJellyFirst();
  void GenerateEmptyTile();
  void GenerateMilkTileRow(int row);

  // Moving cells (regions/slot_moves.cpp)

  /// Sends a cell to a position that must be free, and gives the time that the move takes.
  double MoveSlot(int fromX, int fromY, int targetX, int targetY, double movingTime, Ease easeType);
  /// Ends a cell's move: it stands exactly at its coordinates, under the slot group.
  void SeatSlot(Slot& cell) const;
  /// Makes the cell a generator or not, as the board model says of its position.
  void AlignGenerator(Slot& cell) const;
  /// Walls belong to positions, so they must be taken off the cells before these move.
  void PinWalls() const;
  /// One pulse.
  static Routine TweenScaleSlot(Ref<Entity> obj, Ease easeType);

  // Scrolling and further boards (digging/dig_scroll.cpp, building/next_board.cpp)

  bool IsDigBlock(int x, int y) const;
  /// How many lines the farthest rubble lies from the edge at which lines come in.
  int SearchHighestDigBlock() const;
  bool DigCheckLineDataIndexEnd() const;
  /// Scrolls one line, and on for as long as `GameMain::CheckDiggingCondition` holds.
  Routine ProcessDigMoveNextLine();
  Routine GoNextMapOrClear();

  // Set by the scene

  std::array<Sprite, 2> SpritesSlotBackground;
  std::array<Template, static_cast<std::size_t>(BoardOutlineType::Max)> TemplateBoardOutlines;
  // How far the frame's pieces lie from a cell's centre; half a cell puts them on the corner of the grid.
  double outlineRectObjectOffset = 15;
  double outlineRoundObjectOffset = 20;
  Vec2 outlineStraightHOffset{34, 34};
  Vec2 outlineStraightVOffset{34, 34};

  // The board in play

  std::shared_ptr<MapBoardData> boardData;
  int CurrentMapIndex = 0;
  Ref<Entity> slotGroup;
  Grid<Ref<Slot>> slots;

  // Where the generators are now; they travel with moving regions. The lists themselves belong to `boardData`.
  std::map<BoardPosition, MapDataGeneratorDrop*> dicGeneratorDrop;
  std::map<BoardPosition, MapDataGeneratorSpecialDrop*> dicGeneratorSpecialDrop;
  Grid<bool> bringDownGenerator;

  std::vector<Ref<CandyFactory>> listCandyFactory;
  std::vector<Ref<Crow>> listCrowBlock;
  std::vector<Ref<PastryBag>> listPastryBag;
  std::vector<Ref<GreenSlimeParent>> listSlime;
  std::vector<Ref<MilkCarton>> listMilkCarton;
  std::vector<Ref<Entity>> listCowBell;
  std::vector<Ref<Wall>> listWall;
  std::vector<Ref<Slot>> listRailStartSlot;
  int remainRescueFriendInBoard = 0;

  Ref<Entity> BoardOutlineGroup;
  Ref<Entity> rescueGingerManGroup;
  std::map<BoardPosition, Ref<Entity>> ObjRescueGingerMan;  ///< By their top-left cell.
  Ref<Entity> objFerrowGateEnter;
  Ref<Entity> objFerrowGateExit;
  Ref<Entity> objFerrowGateExitArrow;
  Ref<Entity> oldSlotGroup;  ///< The previous board, while the view slides away from it.
  bool isProcessDigBoard = false;

  bool enabledTutorialOutlineEffect = false;
  std::vector<Ref<Entity>> objTutorialEffects;
  Ref<Entity> objTutorialGuideCursor;

 private:
  void GenerateSlots();
  void GenerateSlot(BoardPosition cell);
  void GenerateBlocks();
  void SetYarnBlocks();
  void GenerateWalls();
  void GenerateDropWalls();
  void GenerateChips();
  void GeneratePowerups();
  void SetRailSlot();
  void GenerateGoalLayers();
  void GenerateFerrowGate();
  void GenerateJelly();
  void GenerateMilkTileFirst();
  void GenerateRescueGingerMan();
  Routine FitScreen();

  /// Stops a cell that leaves the board from acting on the one that takes over its coordinates. It still shows.
  static void RetireSlot(Slot& cell);
  /// Destroys retired cells, and gives their pieces and effects back to the pools.
  static void Discard(Entity& cells);
  Routine MoveNextMap();

  Routine ProcessDigBoard();
  void DigExecuteForLoopContents(int x, int y);
  static bool DigCheckRangeOut(int x, int y);
  static void DigAddUpLineDataIndex();
  Routine ProcessDigDestroySlot(BoardPosition grid);
  void DigDestroySlotData(int x, int y);
  Ref<Slot> DigCreateSlot(int x, int y);
  void DigCreateBlock(int x, int y);
  void DigCreateChip(int x, int y);
  void DigCreatePowerups(int x, int y);

  Routine DelayedSlotCrush(double delay, CellHit hit);
  Routine ProcessFadeBoardOutline(bool isFadeIn);

  RoutineHandle outlineFade;
};
