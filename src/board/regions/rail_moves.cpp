// On a rail the cells stay, and what they hold moves on by one.

#include "board/after_turn/board_motion.h"
#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "board/obstacles/block_interface.h"
#include "pieces/chip.h"

namespace {

/// What one cell of a rail hands on to the next.
struct Load {
  Slot* from;
  Ref<Chip> piece;
  Ref<BlockInterface> obstacle;
  bool gravity;
};

/// The side on which the belt comes into a cell with this rail picture.
Side EntrySide(int railImage) {
  using enum Side;
  constexpr std::array kSides{Null, Left, Right, Top, Bottom, Bottom, Left, Top, Right, Right, Top, Left, Bottom};
  return railImage >= 0 && railImage < std::ssize(kSides) ? kSides.at(static_cast<std::size_t>(railImage)) : Null;
}

/// Nothing for a ring that no longer closes, as when a part of it has scrolled off a digging level.
std::vector<Load> LoadsOfRing(Slot* start) {
  std::vector<Load> loads;
  for (Slot* cell = start; cell != nullptr && loads.size() < kBoardCellCount; cell = cell->railNextSlot) {
    loads.push_back({cell, cell->GetChip(), cell->block, cell->gravity});
    if (cell->railNextSlot.Get() == start) return loads;
  }
  return {};
}

/// Moves a piece or an obstacle to the place in the next cell that it has in its own.
void Slide(Entity& content, const Slot& from, Slot& to) {
  const Vec2 place = content.LocalPosition();
  content.SetParent(&to.entity);
  if (std::abs(from.x - to.x) + std::abs(from.y - to.y) > 1) {
    const int picture = BoardManager::main->boardData->railImage[to.Position()];
    content.SetLocalPosition(place + BoardManager::SideStep(EntrySide(picture)));
  }
  tween::LocalMove(content, place, GameMain::MoveRailAnimationDuration);
}

void Deliver(const Load& load) {
  Slot& next = *load.from->railNextSlot;
  if (load.piece) Slide(load.piece->entity, *load.from, next);
  if (load.obstacle) {
    Slide(load.obstacle->entity, *load.from, next);
    load.obstacle->slot = next;
  }
  next.SetChip(load.piece);
  next.SetBlock(load.obstacle);
  next.gravity = load.gravity;
}

}  // namespace

Routine GameMain::DoMoveRailBoard() {
  co_await WaitForIdle();
  if (isGameResult) co_return;
  {
    const BoardMotion motion;
    for (const Ref<Slot>& start : BoardManager::main->listRailStartSlot) {
      const std::vector<Load> loads = LoadsOfRing(start);
      for (const Load& load : loads) {
        if (load.piece) load.piece->ParentRemove();
      }
      std::ranges::for_each(loads, Deliver);
    }
    co_await Seconds(MoveRailAnimationDuration);
    co_await EndOfFrame();  // The slides end after this frame's routines.
    SlotGravity::Reshading();
  }
  co_await WaitForIdle();
}
