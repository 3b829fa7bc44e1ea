/*
 * Rolls a 3 x 3 block from the mix cell to the board's edge in the swap direction, crushing what
 * it covers. `Rolling` reads the cell and leaves it, then `Roll` flattens the first block and
 * calls `Advance` per step. Cells under the block are held so that nothing falls into them, and
 * are let go as its trailing edge leaves them; `Finish` leads to the release of the rest.
 */
#include "pieces/mixes/large_candy_mix_effect.h"

#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "core/audio/sound_sfx.h"
#include "pieces/blast.h"
#include "pieces/mixes/candy_roll.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

// Column by column, each from the top.
std::vector<BoardPosition> BlockAround(BoardPosition centre) {
  std::vector<BoardPosition> cells;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = 1; dy >= -1; --dy) cells.emplace_back(centre.x + dx, centre.y + dy);
  }
  return cells;
}

// The three cells on one side of that block, from the top or from the left.
std::vector<BoardPosition> EdgeOf(BoardPosition centre, Side side) {
  const BoardPosition middle = blast::Towards(centre, side);
  const Side along = Utils::SideOffsetX(side) != 0 ? Side::Bottom : Side::Right;
  // Rolling `Right` from (4, 4) gives (5, 5), (5, 4) and (5, 3).
  return {blast::Towards(middle, along, -1), middle, blast::Towards(middle, along)};
}

// The steps until the block touches the board's edge; -1 when it already hangs over it, or cannot roll that way.
int StepsToEdge(BoardPosition centre, Side side) {
  // The centre stops one cell short of the edge. On a board 9 wide, rolling right from x = 4 gives
  // 9 - 2 - 4 = 3 steps and ends at x = 7, with the block on 6 to 8; from x = 8 it gives -1.
  switch (side) {
    case Side::Top: return BoardManager::height - 2 - centre.y;
    case Side::Bottom: return centre.y - 1;
    case Side::Right: return BoardManager::width - 2 - centre.x;
    case Side::Left: return centre.x - 1;
    default: return -1;
  }
}

}  // namespace

void LargeCandyMixEffect::AfterMix(Slot& slot, Slot* slotFrom, Side swapDirection) {
  // The base version is not called, so both cells stay held until `Roll` lets go of them.
  Rolling(swapDirection, &slot, slotFrom);
}

void LargeCandyMixEffect::Rolling(Side side, Slot* holdingSlotA, Slot* holdingSlotB) {
  if (GetSlot() == nullptr) {
    Finish();
    return;
  }
  ReadCell();
  ParentRemove();
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  loopSound = SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingLoop);
  StartRoutine(Roll(side, holdingSlotA, holdingSlotB));
}

Routine LargeCandyMixEffect::Roll(Side side, Ref<Slot> holdingSlotA, Ref<Slot> holdingSlotB) {
  const BusyHold rolling(&GameMain::rolling);
  SpawnStringBlock::Show(SpawnStringBlockType::LargeCandyMake, entity.Position(), 0.5);
  co_await Seconds(0.3);

  LetGoOf(holdingSlotA);
  LetGoOf(holdingSlotB);
  // Jelly is looked for in the whole block before its cells are crushed, so one jelly cell is
  // enough to paint the whole block.
  PickUpJelly(BlockAround(centre));
  co_await NextFrame();
  for (const BoardPosition cell : BlockAround(centre)) Flatten(cell);
  co_await Seconds(0.2);

  const Ref<Entity> candy = Keep(SpawnStringBlock::Spawn(SpawnStringBlockType::LargeCandyRolling, entity.Position()));
  candy_roll::Face(*candy, side);
  const int steps = StepsToEdge(centre, side);
  for (int i = 0; i < steps; ++i) {
    const BoardPosition next = blast::Towards(centre, side);
    candy_roll::RollTo(*candy, BoardManager::main->GetSlotPosition(next.x, next.y));
    blast::ShakeCamera(candy_roll::kSecondsPerCell, 0.1);
    co_await Seconds(candy_roll::kSecondsPerCell);
    Advance(side);
  }

  PickUpJelly(BlockAround(centre));
  co_await NextFrame();
  // With -1 the block was already flattened where it stood, and it ends there without a second
  // pass.
  if (steps >= 0) {
    for (const BoardPosition cell : BlockAround(centre)) Flatten(cell);
  }
  SpawnStringEffect::Show(SpawnStringEffectType::LargeCandyCrush, candy->Position(), candy_roll::kCrushEffectTime);
  Finish();
  SlotGravity::Reshading();
  GameMain::main->EventCounter();
  SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingEnd);
}

void LargeCandyMixEffect::Advance(Side side) {
  // The trailing edge is taken from the old centre, the leading edge from the new one. Rolling
  // right from x = 4 lets go of column 3, moves the centre to 5 and flattens column 6, so columns
  // 4 to 6 stay held.
  for (const BoardPosition cell : EdgeOf(centre, Utils::MirrorSide(side))) LetGoOf(BoardManager::main->GetSlot(cell));
  centre = blast::Towards(centre, side);
  const std::vector<BoardPosition> leadingEdge = EdgeOf(centre, side);
  PickUpJelly(leadingEdge);
  for (const BoardPosition cell : leadingEdge) Flatten(cell);
}

void LargeCandyMixEffect::PickUpJelly(const std::vector<BoardPosition>& cells) {
  // Set here but not cleared, so jelly once picked up is painted for the rest of the roll.
  if (std::ranges::any_of(cells, blast::HasJelly)) paintsJelly = true;
}

void LargeCandyMixEffect::Flatten(BoardPosition cell) {
  const Ref<Slot> slot = BoardManager::main->GetSlot(cell);
  if (!slot) return;
  BoardManager::main->SlotCrush(
      {.x = cell.x, .y = cell.y, .scoreType = ScoreType::Match3, .fromCrushId = id, .doPaintJelly = paintsJelly});
  HoldCell(slot);
}
