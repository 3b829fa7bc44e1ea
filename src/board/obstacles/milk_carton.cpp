/*
 * Raises the milk by one row per hit and, at the target height, clears the listed bells and
 * cartons.
 */
#include "board/obstacles/milk_carton.h"

#include <utility>

#include "board/board_manager.h"
#include "play/game_main.h"

void MilkCarton::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying) return;
  GameMain& game = *GameMain::main;
  BoardManager& board = *BoardManager::main;
  SetTrigger("SetLevelDown");
  board.GenerateMilkTileRow(++game.curOreoMilkHeight);
  if (game.curOreoMilkHeight < game.targetOreoMilkHeight) return;

  game.canMakeOreoCracker = true;
  // The list is swapped for an empty one first, so destroying a bell cannot change what the loop
  // walks over.
  for (const Ref<Entity>& bell : std::exchange(board.listCowBell, {})) {
    if (bell) bell->Destroy();
  }
  for (const Ref<MilkCarton>& carton : std::exchange(board.listMilkCarton, {})) {
    if (carton) carton->DestroyMilkCarton();
  }
}
