/*
 * Runs a chain of numbers in which the end of one piece frees the next block. A block waits until
 * ActiveNumberChocolate is called with its own number, then puts a chip of the same colour and
 * number in its cell and vanishes. When that chip goes, CountAndFreeNext calls out the following
 * number and updates the goal.
 */
#include "board/obstacles/number_chocolate.h"

#include <fmt/format.h>

#include "board/board_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kCrushTime = 0.1;
constexpr double kCrushEffectTime = 1;

void CountAndFreeNext(int number) {
  GameMain::ActiveNumberChocolate(number + 1);
  GameMain::main->DecreaseCollect(CollectBlockType::NumberChocolate, true);
}

}  // namespace

void NumberChocolateBlock::Initialize() {
  OccupyCell();
  const MapBoardData& model = *BoardManager::main->boardData;
  colorID =
      blockType == IBlockType::NumberChocolate ? model.GetRandomChip() : blockType - IBlockType::NumberChocolate_1;
  // The clamp keeps the sprite index within 0 to 8; a cell with 0 in the model becomes number 1.
  inOrder = std::clamp(model.inOrder[slot->Position()], 1, NumberChocolateChip::kNumbers);
  ChangeType(IBlockType::NumberChocolate_1 + colorID);
  spriteRenderer->sprite = deactiveBlockSprites.at(static_cast<std::size_t>(inOrder - 1));
}

void NumberChocolateBlock::ActiveNumberChocolate(int order) {
  if (destroying || order != inOrder) return;
  const Ref<Entity> object = SpawnStringBlock::Spawn(SpawnStringBlockType::NumberChocolate, entity.Position());
  if (!object) return;
  object->name = fmt::format("NumberChocolate_{}x{}", slot->x, slot->y);
  const Ref<NumberChocolateChip> piece = object->Get<NumberChocolateChip>();
  piece->Initialize(colorID, inOrder);
  slot->SetChip(piece);
  Vanish();
}

void NumberChocolateChip::Initialize(int colorId, int order) {
  id = colorId;
  inOrder = order;
  counted = false;
  // Each colour takes nine sprites in a row: colour 2 with number 3 is at 2 * 9 + 3 - 1 = 20.
  spriteRenderer->sprite = activeBlockSprites.at(static_cast<std::size_t>(colorId * kNumbers + order - 1));
}

Routine NumberChocolateChip::DestroyChipFunction() {
  canMove = false;
  SetIsMatching(true);
  SpawnStringEffect::ShowOfRun(SpawnStringEffectType::SimpleChipCrushRed, id, entity.Position(), kCrushEffectTime);
  co_await Seconds(kCrushTime);
  // Marked before Despawn, so that OnDespawned does not count the same piece a second time.
  counted = true;
  CountAndFreeNext(inOrder);
  Despawn();
}

void NumberChocolateChip::OnDespawned() {
  Chip::OnDespawned();
  if (counted || !BoardManager::main || !BoardManager::main->slotGroup) return;
  // Something has taken its place without a hit. The row of numbers goes on all the same, unless it turns out that the
  // whole board is being cleared away.
  const Ref<Entity> cells = BoardManager::main->slotGroup;
  tween::Delay(*cells, 0, [cells, number = inOrder] {
    if (cells->ActiveSelf()) CountAndFreeNext(number);
  });
}
