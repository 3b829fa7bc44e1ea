// A digging level with several boards scrolls: one line leaves at the far edge as the next comes in at the entry edge.

#include "board/after_turn/board_motion.h"
#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/audio/sound_sfx.h"
#include "engine/draw/renderer.h"
#include "pieces/chip.h"

namespace {

using enum IBlockType;

/// The share of a step in which a line fades in or out. It is short, since a bouncing line arrives early.
constexpr double kFadeShare = 0.35;

// Steps along the scroll direction; a negative count looks back towards the entry edge.
BoardPosition Ahead(int x, int y, int steps = 1) {
  const BoardPosition delta = MapData::main->GetDiggingDirectionXYDelta();
  return {x + delta.x * steps, y + delta.y * steps};
}

// Turns a board position into the place in the level's long dig map that the current line index
// brings there.
BoardPosition Entering(int x, int y) { return MapData::main->TransformXYConsiderCurrentLineDataIndex(x, y); }

// 0 on the line where new cells come in, and highest on the line that leaves. With `kDigDown` and
// a board height of 9, row 8 gives 0 and row 0 gives 8.
int LinesFromEntryEdge(BoardPosition cell) {
  switch (MapData::main->diggingScrollDirection) {
    case MapData::kDigUp: return cell.y;
    case MapData::kDigDown: return kBoardHeight - 1 - cell.y;
    case MapData::kDigRight: return cell.x;
    case MapData::kDigLeft: return kBoardWidth - 1 - cell.x;
    default: return 0;
  }
}

/// Slides a cell that crosses the frame to a position, while it fades from one alpha to the other.
void Cross(Entity& cell, BoardPosition to, double fromAlpha, double toAlpha) {
  const GameMain& game = *GameMain::main;
  // An earlier tween still running on the cell would compete with the new slide for its position.
  tween::Kill(cell);
  tween::LocalMove(cell, BoardManager::LocalSlotPosition(to.x, to.y), game.movingSlotTime).SetEase(game.movingSlotEase);
  CanvasGroup& fade = cell.GetOrAdd<CanvasGroup>();
  fade.alpha = fromAlpha;
  tween::Fade(fade, toAlpha, game.movingSlotTime * kFadeShare);
}

constexpr const char* kDigWindow = "dig window";

/// Where the cells that cross the frame's edge are drawn: only over the board, as they slide in and out. Its origin is
/// that of the cells' group, so a cell keeps its local position in it.
void FitDigWindow(Entity& cells, const std::vector<Ref<Slot>>& board) {
  // Found by name and reused on later scrolls, but fitted anew each time, as the set of cells may
  // have changed.
  Ref<Entity> window = cells.Find(kDigWindow);
  if (!window) {
    window = cells.AddChild(kDigWindow);
    window->Add<RectMask>();
  }
  // The area starts from the first cell, so there has to be one.
  if (board.empty()) return;
  const Vec2 cell(BoardManager::slotoffset);
  Rect area = Rect::Around(BoardManager::LocalSlotPosition(board[0]->x, board[0]->y), cell);
  for (const Slot* slot : board) {
    const Rect own = Rect::Around(BoardManager::LocalSlotPosition(slot->x, slot->y), cell);
    area = {glm::min(area.min, own.min), glm::max(area.max, own.max)};
  }
  // The pivot is the share of the window at which the group's origin lies. An area from (-40, -40)
  // with a size of (400, 400) gives (0.1, 0.1).
  window->Place({.size = area.Size(), .pivot = -area.min / area.Size()});
}

/// Until it is seated again, the cell is seen only through the window.
void CrossThroughWindow(Entity& cell, BoardPosition to, double fromAlpha, double toAlpha) {
  if (const Ref<Entity> window = BoardManager::main->slotGroup->Find(kDigWindow)) cell.SetParent(window, false);
  Cross(cell, to, fromAlpha, toAlpha);
}

}  // namespace

bool BoardManager::IsDigBlock(int x, int y) const {
  if (!boardData->GetSlot(x, y)) return false;
  // Two ranges of the enum are tested, so the result depends on the order in which `IBlockType`
  // declares its kinds.
  const IBlockType block = boardData->blocks(x, y);
  return IsBetween(block, Digging_HP1, Digging_HP3_Bomb3) ||
         IsBetween(block, Digging_HP1_Treasure_G1, Digging_HP3_Treasure_G3);
}

// The result is 0 both when no dig block is left and when the remaining ones lie on the entry
// line.
int BoardManager::SearchHighestDigBlock() const {
  int highest = 0;
  for (const BoardPosition cell : kBoardCells) {
    if (IsDigBlock(cell.x, cell.y)) highest = std::max(highest, LinesFromEntryEdge(cell));
  }
  return highest;
}

bool BoardManager::DigCheckLineDataIndexEnd() const {
  const MapData& level = *MapData::main;
  const BoardPosition delta = level.GetDiggingDirectionXYDelta();
  // A level without a scroll direction has no end to reach.
  if (delta == BoardPosition()) return false;
  // Compared after the index has been raised. With a `heightDig` of 20, index 20 still scrolls and
  // 21 stops.
  return level.currentLineDataIndex > (delta.x != 0 ? level.widthDig : level.heightDig);
}

void BoardManager::DigAddUpLineDataIndex() { ++MapData::main->currentLineDataIndex; }

// True for the line that the next step would push off the board.
bool BoardManager::DigCheckRangeOut(int x, int y) {
  const BoardPosition next = Ahead(x, y);
  return !IsInsideBoard(next.x, next.y);
}

Routine BoardManager::ProcessDigMoveNextLine() {
  // A call that comes while a line is sliding is dropped.
  if (isProcessDigBoard) co_return;
  // The first line scrolls without a test of CheckDiggingCondition, which is left to the caller.
  // Further lines follow for as long as it holds once the board is idle again.
  do {
    co_await NextFrame();
    if (GameMain::main->isGameResult) co_return;
    DigAddUpLineDataIndex();
    if (DigCheckLineDataIndexEnd()) co_return;
    co_await ProcessDigBoard();
    co_await GameMain::main->WaitForIdle(0);
  } while (GameMain::main->CheckDiggingCondition());
}

Routine BoardManager::ProcessDigBoard() {
  const BoardMotion motion;
  isProcessDigBoard = true;
  SoundSFX::Play(SFXIndex::DigLine);
  PinWalls();
  // The outlines are taken down for the slide and drawn again when the cells are seated.
  for (MapDataRotationSlot& square : boardData->listRotationSlot) square.ClearEffects();
  FitDigWindow(*slotGroup, AllSlots());

  // The leaving line goes first, so that every cell moves onto a position that is free already.
  auto order = kBoardCells;
  // With `kDigUp` and a height of 9, row 8 leaves first, row 7 moves to 8, and so on until row 0
  // has moved to 1 and is filled anew.
  std::ranges::stable_sort(order, std::greater(), LinesFromEntryEdge);
  for (const BoardPosition cell : order) DigExecuteForLoopContents(cell.x, cell.y);
  RefreshNearSlots();
  // As long as the slides themselves, so the cells have arrived when they are seated.
  co_await Seconds(GameMain::main->movingSlotTime);

  for (const Ref<Slot>& cell : AllSlots()) {
    SeatSlot(*cell);
    AlignGenerator(*cell);
  }
  for (MapDataRotationSlot& square : boardData->listRotationSlot) DrawRotationSlotOutlineEffect(square);
  GameMain::main->EventCounter();
  isProcessDigBoard = false;
}

void BoardManager::DigExecuteForLoopContents(int x, int y) {
  if (DigCheckRangeOut(x, y)) {
    // Started and not awaited, so the cells of the line leave together while the loop goes on.
    StartRoutine(ProcessDigDestroySlot({x, y}));
    return;
  }
  const BoardPosition next = Ahead(x, y);
  MoveSlot(x, y, next.x, next.y, GameMain::main->movingSlotTime, GameMain::main->movingSlotEase);
  // Asked after the move: a position on the entry line is vacant now and can take a new cell.
  if (!MapData::main->DigCheckLastLine(x, y)) return;

  // The order matters. The piece needs the cell's position, and a powerup replaces the piece made
  // just before it.
  const Ref<Slot> cell = DigCreateSlot(x, y);
  DigCreateBlock(x, y);
  DigCreateChip(x, y);
  DigCreatePowerups(x, y);
  // The slide begins last, because the factories place pieces at the cell's current position,
  // still one step outside the board.
  if (cell) CrossThroughWindow(cell->entity, {x, y}, 0, 1);
}

Routine BoardManager::ProcessDigDestroySlot(BoardPosition grid) {
  const Ref<Slot> cell = GetSlot(grid);
  if (!cell) co_return;
  RetireSlot(*cell);
  // Cleared ahead of the wait, since the next line moves onto this position in the same loop. The
  // local `cell` keeps the leaving cell within reach.
  DigDestroySlotData(grid.x, grid.y);
  CrossThroughWindow(cell->entity, Ahead(grid.x, grid.y), 1, 0);
  co_await Seconds(GameMain::main->movingSlotTime);
  // Tested again because the cell may have been destroyed during the wait.
  if (cell) Discard(cell->entity);
}

void BoardManager::DigDestroySlotData(int x, int y) {
  slots(x, y) = nullptr;
  boardData->slots(x, y) = false;
  boardData->chips(x, y) = MapBoardData::kNoChip;
  boardData->blocks(x, y) = None;
  boardData->tunnel(x, y) = 0;
}

Ref<Slot> BoardManager::DigCreateSlot(int x, int y) {
  // A position that is still taken keeps its cell, and the empty result tells the caller to start
  // no slide.
  if (boardData->slots(x, y)) return {};
  const MapData& level = *MapData::main;
  const BoardPosition source = Entering(x, y);
  // One step before the entry edge, which is where the new cell starts: with `kDigUp`, (4, 0)
  // comes in from (4, -1).
  const BoardPosition behind = Ahead(x, y, -1);

  Slot& cell = CreateSlot("SlotEmpty", {x, y});
  cell.entity.SetLocalPosition(LocalSlotPosition(behind.x, behind.y));
  // The shade follows the place in the long map. Taken from the board position, it would be the
  // same for every entering line, and the chequered pattern would break.
  cell.SetSlotBackground((source.x + source.y) % 2);
  // The inner assignments here and below copy the map's value into the board data as the cell
  // receives it, so the two agree.
  cell.GenerateRockCandy(boardData->rockCandyTile(x, y) = level.rockCandyTileDig[source]);
  cell.SetDropDirection(boardData->dropDirection(x, y) = level.dropDirectionDig[source]);
  cell.SetDropLock(boardData->dropLock(x, y) = level.dropLockDig[source]);
  cell.Initialize();
  boardData->slots(x, y) = true;
  return slots(x, y) = cell;
}

void BoardManager::DigCreateBlock(int x, int y) {
  const MapData& level = *MapData::main;
  const BoardPosition source = Entering(x, y);
  CompatibleCreateBlock(x, y, level.blocksDig[source], level.param1Dig[source], level.param2Dig[source]);
}

void BoardManager::DigCreateChip(int x, int y) {
  MapData& level = *MapData::main;
  const IBlockType block = level.blocksDig[Entering(x, y)];
  // A reference, so the corrections below are written back to the level's map.
  int& code = level.chipsDig[Entering(x, y)];
  if (!MapData::LeavesRoomForChip(block)) code = MapBoardData::kNoChip;
  // A block that holds a piece must not come without one, so a negative code is raised to 0.
  if (MapData::IsBlockTypeIncludingChip(block)) code = std::max(code, 0);
  // The code decides just whether a simple piece is made; this overload draws the colour itself.
  // Reserved codes make none here.
  if (code >= 0 && !MapBoardData::IsReservedChipCode(code)) GetNewSimpleChip(x, y, GetSlot(x, y)->entity.Position());
}

void BoardManager::DigCreatePowerups(int x, int y) {
  const MapData& level = *MapData::main;
  const BoardPosition source = Entering(x, y);
  // A block that leaves no room for a piece suppresses the powerup as well.
  if (level.powerUpsDig[source] != Powerup::None && MapData::LeavesRoomForChip(level.blocksDig[source])) {
    AddPowerup(x, y, level.powerUpsDig[source]);
  }
}
