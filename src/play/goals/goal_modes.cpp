/*
 * Holds the board's side of several goals: it passes an order number to the blocks, decides
 * whether a digging board scrolls on and how fast, and rescues figures. A rescue takes the figure
 * off the board's map, claims its unit, plays its animation for a second and hands it to
 * `ThrowCollectItem`, which counts it on landing.
 */
#include <algorithm>

#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/audio_manager.h"
#include "engine/draw/renderer.h"
#include "engine/motion/animator.h"
#include "play/game_main.h"

namespace {

bool CoversFigure(BoardPosition position) {
  const Slot* cell = BoardManager::main->GetSlot(position);
  // A cell without a slot covers nothing.
  if (cell == nullptr) return false;
  const IBlockType block = BoardManager::main->boardData->blocks[position];
  return cell->IsExistRockCandy() || block == IBlockType::ChocolateJail || block == IBlockType::GreenSlimeChild ||
         IsBetween(block, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3);
}

}  // namespace

void GameMain::ActiveNumberChocolate(int inOrder) {
  for (const Slot* cell : BoardManager::main->AllSlots()) {
    if (cell->block) cell->block->ActiveNumberChocolate(inOrder);
  }
}

bool GameMain::CheckDiggingCondition() {
  const int highestRow = BoardManager::main->SearchHighestDigBlock();
  // Rows 0 and 1 scroll evenly in 0.3 of the normal time, since another line is due. Row 2 takes
  // the full time and ends with a bounce. From row 3 on there is no scroll.
  const bool moreLinesFollow = highestRow < 2;
  movingSlotTime = BoardManager::MOVING_SLOT_TIME * (moreLinesFollow ? 0.3 : 1);
  movingSlotEase = moreLinesFollow ? Ease::Linear : Ease::OutBounce;
  return highestRow <= 2 && !BoardManager::main->DigCheckLineDataIndexEnd();
}

void GameMain::CheckRescueGingerMan(int x, int y) {
  BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  if (!IsInsideBoard(x, y)) return;
  const RescueGingerManSize size = data.rescueGinerManSize(x, y);
  if (size == RescueGingerManSize::Null) return;

  // Each cell stores its offset within the figure, so any of them leads to the same anchor. Cell
  // (4, 5) with offsets 1 and 2 gives (3, 7).
  const BoardPosition anchor(x - data.rescueGingerManSubPosX(x, y), y + data.rescueGingerManSubPosY(x, y));
  const CellRect area{anchor.x, anchor.y, Utils::GetRescueGingerManSizeWidth(size),
                      Utils::GetRescueGingerManSizeHeight(size)};
  if (std::ranges::any_of(area.Cells(), CoversFigure) || !board.GetSlot(anchor)) return;

  // Extracting the entry means a later call for another cell of this figure finds nothing, so it
  // is rescued once.
  if (const auto figure = board.ObjRescueGingerMan.extract(anchor)) {
    StartRoutine(AnimateRescueGingerManObject(figure.mapped(), size));
  }
}

Routine GameMain::AnimateRescueGingerManObject(Ref<Entity> figure, RescueGingerManSize size) {
  if (!figure) co_return;
  // Claimed before the wait, so `IsGameSuccess(true)` already takes this unit into account.
  PrevThrowCollectItem(CollectBlockType::RescueGingerMan);
  const bool liesFlat = Utils::GetRescueGingerManSizeWidth(size) > Utils::GetRescueGingerManSizeHeight(size);
  if (const auto animator = figure->GetInChildren<Animator>()) {
    animator->SetTrigger(liesFlat ? "Rotation" : "NoRotation");
  }
  for (Renderer* picture : figure->GetAllInChildren<Renderer>(true)) picture->sorting.layer = SortingLayer::GameEffect;
  AudioManager::Play_SFX(AudioClipId::CollectLamp);

  co_await Seconds(1);
  // The figure may have gone during the wait; its claimed unit must still be counted.
  if (figure) {
    ThrowCollectItem(*figure, CollectBlockType::RescueGingerMan, 0.1);
  } else {
    DecreaseCollect(CollectBlockType::RescueGingerMan, false);
  }
}
