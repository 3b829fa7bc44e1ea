/*
 * Breaks one bottle per matching hit and counts the drink as collected when the last one goes.
 */
#include "board/obstacles/sprite_drink.h"

#include "board/cells/slot.h"
#include "engine/draw/sprite_renderer.h"
#include "play/game_main.h"

void SpriteDrink::Initialize() {
  OccupyCell();
  // Each colour has three block types in a row: index 7 gives DrinkID 7 / 3 = 2 and Level 7 % 3 +
  // 1 = 2.
  const int index = blockType - IBlockType::SpriteDrink_1_HP1;
  DrinkID = index / kMostLevels;
  Level = index % kMostLevels + 1;
  ShowLevel();
}

void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
  if (TakeHitOncePerEvent() && (fromCrushId == DrinkID || subId == DrinkID)) CrushByForce();
}

void SpriteDrink::CrushByForce() {
  if (destroying) return;
  if (--Level > 0) {
    // Keeps the block type in step with the level.
    ChangeType(blockType + -1);
    ShowLevel();
    SetTrigger("SetLevelDown");
    return;
  }
  GameMain::main->DecreaseCollect(CollectBlockType::CarbonatedDrink, true);
  Vanish();
  GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
}

void SpriteDrink::ShowLevel() const { spriteRenderer->sprite = levelSprites.at(static_cast<std::size_t>(Level - 1)); }
