// Regions that slide between two places, and squares that turn. The cells themselves move, with all they hold.

#include "board/after_turn/board_motion.h"
#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/sound_sfx.h"
#include "engine/draw/renderer.h"
#include "pieces/chip.h"

namespace {

using Cells = std::vector<Ref<Slot>>;

// Holes in the area are left out. The list holds the cells themselves, so it stays valid after
// their coordinates change.
Cells CellsIn(const CellRect& area) {
  Cells cells;
  for (const BoardPosition position : area.Cells()) {
    if (const Ref<Slot> cell = BoardManager::main->GetSlot(position)) cells.push_back(cell);
  }
  return cells;
}

/// Hangs the cells under a new object in the middle of their area, about which they can grow and turn.
Entity& Gather(const Cells& cells, const CellRect& area, std::string name) {
  // Averaging two opposite corner cells gives the centre of the middle cell for a 3 by 3 area, and
  // the corner shared by all four cells for a 2 by 2 one.
  const Vec2 middle = (BoardManager::LocalSlotPosition(area.left, area.top) +
                       BoardManager::LocalSlotPosition(area.Right(), area.Bottom())) /
                      2.0;
  Entity& centre = BoardManager::main->slotGroup->AddChild(std::move(name)).SetLocalPosition(middle);
  for (const Ref<Slot>& cell : cells) cell->entity.SetParent(&centre);
  return centre;
}

void Ungather(const Cells& cells, Entity& centre) {
  // The cells go back under slotGroup first, so none is still a child of `centre` when that is
  // destroyed. SeatSlot uses the cells' current coordinates, so any change to these has to come
  // before.
  for (const Ref<Slot>& cell : cells) BoardManager::main->SeatSlot(*cell);
  centre.Destroy();
}

// The area is taken by value because the routine outlives the call that starts it. Coordinates
// don't change here, so the cells return to where they were.
Routine Pulse(CellRect area) {
  const Cells cells = CellsIn(area);
  const Ref<Entity> centre = Gather(cells, area, "scale_center");
  co_await BoardManager::TweenScaleSlot(centre, Ease::OutQuad);
  Ungather(cells, *centre);
}

/// What has to follow whenever cells have changed places.
void Reconnect(GameMain& game) {
  BoardManager& board = *BoardManager::main;
  // Drawing comes first so that the fade works on the new pieces and not on the group that is
  // being replaced.
  board.DrawBoardOutline();
  board.FadeBoardOutline(true);
  board.RefreshNearSlots();
  if (game.countOfEachTargetCount[CollectBlockType::RescueGingerMan] == 0) return;
  for (const BoardPosition cell : kBoardCells) game.CheckRescueGingerMan(cell.x, cell.y);
}

void CarryGenerator(BoardManager& board, BoardPosition from, BoardPosition to) {
  // The mark at `to` is set but never cleared here, and emplace leaves an existing entry alone.
  // Cells therefore have to be handled in an order in which `to` has already been vacated.
  if (std::exchange(board.bringDownGenerator[from], false)) board.bringDownGenerator[to] = true;
  const auto carry = [&](auto& lists) {
    if (const auto entry = lists.extract(from)) lists.emplace(to, entry.mapped());
  };
  carry(board.dicGeneratorDrop);
  carry(board.dicGeneratorSpecialDrop);
}

// Here u counts columns from the left and v counts rows from the bottom. In a 3 by 3 square with
// left 2 and bottom 4, cell (3, 4) has u = 1 and v = 0: clockwise it goes to (2, 5), the other way
// to (4, 5). The area must be as wide as it is high, or cells would land outside it.
BoardPosition Turned(BoardPosition cell, const MapDataRotationSlot& square) {
  const CellRect area = square.Area();
  const int u = cell.x - area.left;
  const int v = cell.y - area.Bottom();
  return square.isClockwork ? BoardPosition(area.left + v, area.top - u)
                            : BoardPosition(area.Right() - v, area.Bottom() + u);
}

/// Gives the square's cells their new coordinates. Of the model only the cells, pieces and obstacles turn.
void Remap(BoardManager& board, const MapDataRotationSlot& square) {
  const auto turn = [&](auto& grid) {
    // Reading from a copy is needed because the turn writes over cells whose old value has yet to
    // be moved. Holes are copied as well, so they turn with the rest.
    const auto before = grid;
    for (const BoardPosition cell : square.Area().Cells()) grid[Turned(cell, square)] = before[cell];
  };
  // The cells are collected before board.slots turns, while they can still be found at their old
  // positions.
  for (const Ref<Slot>& cell : CellsIn(square.Area())) {
    const BoardPosition destination = Turned(cell->Position(), square);
    cell->x = destination.x;
    cell->y = destination.y;
  }
  turn(board.slots);
  turn(board.boardData->slots);
  turn(board.boardData->chips);
  turn(board.boardData->blocks);
}

void TurnContents(const Cells& cells, double degrees) {
  for (const Ref<Slot>& cell : cells) {
    if (cell->GetChip()) cell->GetChip()->entity.SetLocalRotation(degrees);
    if (cell->block) cell->block->entity.SetLocalRotation(degrees);
  }
}

/// For as long as it lives, everything under an object is drawn over the rest of the board.
class Raised {
 public:
  explicit Raised(const Entity& root) : renderers(root.GetAllInChildren<Renderer>(true)) {
    // Renderers on other layers are dropped from the list, so the destructor can put back Default
    // without having stored each layer.
    std::erase_if(renderers, [](const Ref<Renderer>& each) { return each->sorting.layer != SortingLayer::Default; });
    SetLayer(SortingLayer::GameEffect);
  }
  // A copy's destructor would put the layer back while the original is still meant to hold it.
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { SetLayer(SortingLayer::Default); }

 private:
  void SetLayer(SortingLayer layer) const {
    for (const Ref<Renderer>& renderer : renderers) {
      // A renderer may be destroyed during the turn, so each one is looked up again.
      if (Renderer* live = renderer.Get()) live->sorting.layer = layer;
    }
  }

  std::vector<Ref<Renderer>> renderers;
};

/// Lifts the square, turns it with its contents staying upright, and sets it down.
Routine PlayQuarterTurn(Ref<Entity> centre, Cells cells, double angle) {
  constexpr double kPause = 0.1;
  // Being a local of the routine, this keeps the layer raised through all the waits below and
  // lowers it when the routine ends.
  const Raised raised(*centre);
  tween::Scale(*centre, BoardManager::kLiftedScale, BoardManager::kLiftTime).SetEase(Ease::OutBack);
  co_await Seconds(BoardManager::kLiftTime);

  // The callback runs between this routine's steps and holds its own copies of `centre` and
  // `cells`. Contents get the opposite angle: with the square at -30 degrees they stand at 30,
  // which adds up to upright.
  tween::Value(*centre, 0, angle, GameMain::RoationBoardAnimationDuration, [centre, cells](double degrees) {
    centre->SetLocalRotation(degrees);
    TurnContents(cells, -degrees);
  });
  co_await Seconds(GameMain::RoationBoardAnimationDuration + kPause);

  tween::Scale(*centre, 1, BoardManager::kLiftTime);
  co_await Seconds(BoardManager::kLiftTime);
}

}  // namespace

// Lists the moves with the leading cells first, because MoveSlot overwrites its target. If columns
// 1 and 2 shift right by one, 2 to 3 comes before 1 to 2; the other way round, column 1 would
// replace column 2 before that had moved.
std::vector<GameMain::FromToCoordinate> GameMain::GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) {
  const CellRect from = movingSlot.Area();
  const CellRect to = movingSlot.isMoveReverse ? movingSlot.StartArea() : movingSlot.TargetArea();
  const int dx = to.left - from.left;
  const int dy = to.top - from.top;

  std::vector<FromToCoordinate> path;
  for (int column = 0; column < from.width; ++column) {
    for (int row = 0; row < from.height; ++row) {
      const int x = dx > 0 ? from.Right() - column : from.left + column;
      const int y = dy >= 0 ? from.top - row : from.Bottom() + row;
      path.push_back({x, y, x + dx, y + dy});
    }
  }
  return path;
}

Routine GameMain::DoMoveBoard(bool firstMove) {
  co_await WaitForIdle();
  if (isGameResult) co_return;

  const Ref<BoardManager> board = BoardManager::main;
  // The raw pointers in `regions` point into this model, so it is held for as long as the routine
  // waits.
  const std::shared_ptr<MapBoardData> model = board->boardData;
  std::vector<MapDataMovingSlot*> regions;
  for (MapDataMovingSlot& region : model->listMovingSlot) {
    // The first move takes every region; later ones take those whose isTrigger is set.
    if (firstMove || region.isTrigger) regions.push_back(&region);
  }

  if (!regions.empty()) {
    const BoardMotion motion;
    // Under slotGroup the walls keep their place while the cells slide.
    board->PinWalls();
    board->OffBoardOutline();
    waitingTimeOfMoveBoard = 0;
    for (MapDataMovingSlot* region : regions) {
      SoundSFX::Play(SFXIndex::GameBoardMove);
      for (const auto [fromX, fromY, toX, toY] : GetMovingPathEachSlot(*region)) {
        const double time = board->MoveSlot(fromX, fromY, toX, toY, waitingTimeMovingBoardByOne, Ease::OutQuad);
        // All regions slide at the same time, so the wait below is for the slowest cell, not for
        // the sum.
        waitingTimeOfMoveBoard = std::max(waitingTimeOfMoveBoard, time);
        CarryGenerator(*board, {fromX, fromY}, {toX, toY});
      }
      region->MoveEndGamePlay();
    }
    co_await Seconds(waitingTimeOfMoveBoard);

    // This waits until the slides are over, since SeatSlot kills a cell's tween and puts it
    // straight in its final place.
    for (MapDataMovingSlot* region : regions) {
      for (const Ref<Slot>& cell : CellsIn(region->Area())) board->SeatSlot(*cell);
      board->DrawMovingSlotOutlineEffect(*region);
    }
    Reconnect(*this);
  }
  co_await WaitForIdle();
}

// This is a plain function, not a routine: the area is read during the call, so the reference need
// not outlive it.
Routine GameMain::DoScaleMovingBoard(const MapDataMovingSlot& movingSlot) { return Pulse(movingSlot.Area()); }

Routine GameMain::DoScaleRotationBoard(const MapDataRotationSlot& rotationSlot) { return Pulse(rotationSlot.Area()); }

Routine GameMain::DoRotationBoard(bool firstMove) {
  co_await WaitForIdle();
  if (isGameResult) co_return;
  for (MapDataRotationSlot& square : BoardManager::main->boardData->listRotationSlot) {
    // This pointer aims at the square but shares ownership of the whole model, which keeps the
    // square valid while its routine runs.
    const std::shared_ptr<MapDataRotationSlot> kept(BoardManager::main->boardData, &square);
    // The routines are started without being awaited, so the squares move together. On the first
    // move with onFirstAction set, a square only swells and shrinks back.
    StartRoutine(firstMove && onFirstAction ? DoScaleRotationBoard(square) : DoRotationBoardEachBoard(kept, firstMove));
  }
  co_await WaitForIdle();
}

Routine GameMain::DoRotationBoardEachBoard(std::shared_ptr<MapDataRotationSlot> rotationSlot, bool firstMove) {
  if (!rotationSlot->isTrigger && !firstMove) co_return;

  const BoardMotion motion;
  const Ref<BoardManager> board = BoardManager::main;
  board->PinWalls();
  const Cells cells = CellsIn(rotationSlot->Area());
  const Ref<Entity> centre = Gather(cells, rotationSlot->Area(), "rotation_center");
  SoundSFX::PlayCap(SFXIndex::GameBoardRotate);
  board->FadeBoardOutline(false);
  co_await PlayQuarterTurn(centre, cells, rotationSlot->isClockwork ? -90 : 90);

  // The order matters: Ungather seats the cells by the coordinates that Remap gives them, which
  // also sets their rotation to 0, and then the contents need 0 too, or they would stay tilted by
  // a quarter turn. Generators and the frame follow, since both depend on the new positions.
  Remap(*board, *rotationSlot);
  Ungather(cells, *centre);
  TurnContents(cells, 0);
  for (const Ref<Slot>& cell : cells) board->AlignGenerator(*cell);
  board->DrawRotationSlotOutlineEffect(*rotationSlot);
  Reconnect(*this);
  co_await Seconds(0.2);
}
