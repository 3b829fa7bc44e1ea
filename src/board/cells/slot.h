#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/model/board_enums.h"
#include "board/model/board_position.h"
#include "core/prelude.h"
#include "core/util/side.h"

class BlockInterface;
class Chip;
class RockCandy;
class SlotForChip;
class SlotGravity;

/// One cell of the running board. Its object also carries a `SlotForChip`, a `SlotGravity` and its background tile.
class Slot : public Component {
 public:
  void Awake() override;
  void HashState(Hasher& hasher) const override;

  /// Links the cell to its neighbours, once all cells exist.
  void Initialize();
  void SetSlotBackground(int index);
  /// A copy of a template of the content registry, as a child of the cell.
  Entity& AddItem(std::string_view templateName, Vec2 place = {});

  BoardPosition Position() const { return {x, y}; }

  // Neighbours. One behind a wall counts as none.

  const Ref<Slot>& operator[](Side side) const { return nearSlot[side]; }
  /// Finds all eight anew, as if there were no walls.
  void LinkNeighbours();

  // Relative to the direction in which pieces fall through this cell.
  const Ref<Slot>& GetNearSlotDropUp() const { return nearSlot[FallSides().up]; }
  const Ref<Slot>& GetNearSlotDropDown() const { return nearSlot[FallSides().down]; }
  const Ref<Slot>& GetNearSlotDropLeft() const { return nearSlot[FallSides().left]; }
  const Ref<Slot>& GetNearSlotDropRight() const { return nearSlot[FallSides().right]; }
  const Ref<Slot>& GetNearSlotDropDownLeft() const { return nearSlot[FallSides().downLeft]; }
  const Ref<Slot>& GetNearSlotDropDownRight() const { return nearSlot[FallSides().downRight]; }
  /// The first straight neighbour whose pieces fall into this cell.
  Ref<Slot> GetNearSlotDropHead() const;
  /// The side that pieces come from.
  Side GetSideSlotHead() const { return FallSides().up; }

  DropDirection DropDir() const { return dropDirection; }
  void SetDropDirection(DropDirection direction) { dropDirection = direction; }
  void SetDropLock(bool lock) { DropLock = lock; }

  // The piece and the obstacle. Both setters keep the board model in step.

  Ref<Chip> GetChip() const;
  /// With null the cell is emptied, and its old piece is not told.
  void SetChip(Chip* chip);
  const Ref<BlockInterface>& GetBlock() const { return block; }
  /// The obstacle's own `slot` is the caller's business.
  void SetBlock(BlockInterface* obstacle);

  // Walls

  /// Cuts the link on that side, in both cells.
  void SetWall(Side side);
  void SetDropWall(Side side) { dropWallMask[side] = true; }
  bool IsExistDropWall() const { return dropWallMask[FallSides().down]; }

  // Gravity

  /// Pieces may slide into this cell.
  bool GetShadow() const;
  /// A piece is on its way straight into this cell.
  bool GetChipShadow() const;
  /// Keeps pieces from falling in: for `time` seconds, or with 0 until `ResumeGravity`.
  void PauseGravity(double time = 0);
  void ResumeGravity();

  // Layers (board/layers/)

  void GenerateRockCandy(int level);
  void RockCandyCrush();
  void RockCandyRemove();
  bool IsExistRockCandy() const;
  void GenerateJellyLayer();
  /// Does nothing outside jelly levels, on a rail or on a painted cell.
  void PaintJelly(bool decreaseCollect = true);
  void PaintJellyFirst();
  /// A tile that only shows with `jellyModeTileTestLogicIndex`.
  void GenerateEmptyLayer();
  void EnableEmptyLayer() const;
  void DisableEmptyLayer() const;
  void FillMilkTile() const;
  /// The road's milk flows in from every full neighbour from which it has not come yet.
  void FillMilk();
  bool IsEnableContinuousDiagonalFill() const { return fillMilkFrameCount > 0; }

  int x = 0;
  int y = 0;
  bool gravity = true;       ///< Pieces may rest in this cell and fall through it.
  bool canBeCrush = true;    ///< Cleared on the blank cells of digging levels,
  bool canBeControl = true;  ///< and so is this.
  bool IsControlLock = false;
  bool isPausingGravity = false;
  bool DropLock = false;  ///< No piece slides out of this cell.
  bool generator = false;
  bool teleportTarget = false;
  bool bringDownEndSlot = false;
  bool isSafeObs = false;  ///< Candy factories never pick this cell.
  bool isRailRoad = false;
  DropDirection dropDirection = DropDirection::Down;

  Ref<SlotForChip> slotForChip;
  Ref<SlotGravity> slotGravity;
  Ref<BlockInterface> block;
  Ref<Slot> railNextSlot;
  SideMap<Ref<Slot>> nearSlot;
  SideMap<bool> wallMask;
  SideMap<bool> dropWallMask;
  Ref<SpriteRenderer> SlotSpriteRenderer;

  Ref<RockCandy> rockCandy;
  Ref<SpriteRenderer> JellyLayer;
  Ref<SpriteRenderer> MilkLayer;
  Ref<SpriteRenderer> EmptyLayer;
  bool IsPaintedJelly = false;
  bool isFillSweet = false;    ///< The road's milk has started to flow in.
  bool IsFilledSweet = false;  ///< It has filled the cell.
  int fillMilkFrameCount = 0;
  std::vector<Side> fillingSide;  ///< The sides from which milk has come.

  /// False while a jelly level paints its first jelly; the board takes no input until then.
  static inline bool& isFirstJellyComplete = RunStatic(false);
  /// The look, 1 to 3, of the tiles under the obstacles that never leave a jelly level; 0 for none.
  static inline int& jellyModeTileTestLogicIndex = RunStatic(0);

 private:
  struct RelativeSides {
    Side up, down, left, right, downLeft, downRight;
  };
  /// By `DropDirection`.
  static constexpr std::array<RelativeSides, 4> kFallSides{{
      {Side::Top, Side::Bottom, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight},
      {Side::Left, Side::Right, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight},
      {Side::Right, Side::Left, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft},
      {Side::Bottom, Side::Top, Side::Right, Side::Left, Side::TopRight, Side::TopLeft},
  }};

  const RelativeSides& FallSides() const { return kFallSides.at(static_cast<std::size_t>(dropDirection)); }
  Routine ResumeGravityAfter(double time);
  bool TakesJelly() const;
  Routine FlyFirstJelly();
  void GenerateMilkLayer();
  void ShowMilk(bool shown) const;
  Routine FillMilkInSteps();

  bool initialized = false;
  RoutineHandle milkFill;
  RoutineHandle timedResume;
};
