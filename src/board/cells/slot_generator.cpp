/*
 * Refills its cell whenever that is empty, free of obstacles and not paused. Update first tries a
 * goal piece, then the cell's weighted list if it has one, and otherwise the script, which gives
 * way to random pieces once it is used up. The piece is made one cell upstream and belongs to this
 * cell from the start. While it travels in, LateUpdate sets its opacity from the distance left.
 */
#include "board/cells/slot_generator.h"

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/model/map_data.h"
#include "engine/draw/renderer.h"
#include "pieces/chip.h"
#include "play/game_main.h"

void SlotGenerator::Awake() {
  slot = entity.Get<Slot>();
  slotForChip = entity.Get<SlotForChip>();
  slot->generator = true;
}

void SlotGenerator::Update() {
  GameMain* game = GameMain::main;
  BoardManager* board = BoardManager::main;
  if (game == nullptr || board == nullptr || !MapData::main) return;

  game->isJustGenerateChip = false;
  if (slotForChip->chip || slot->block || slot->isPausingGravity || !game->CanIGravity()) return;
  // A goal piece returns early, so isJustGenerateChip stays false for it.
  if (MakeGoalPiece()) return BeginFadeIn();

  if (const auto list = board->dicGeneratorSpecialDrop.find(slot->Position());
      list != board->dicGeneratorSpecialDrop.end()) {
    MakeWeightedPiece(*list->second);
  } else {
    MakeScriptedPiece();
  }
  board->SetChipPositionNextDownChip(slot->x, slot->y);
  game->isJustGenerateChip = true;
  BeginFadeIn();
}

void SlotGenerator::LateUpdate() {
  if (!entering) return;
  const Chip* piece = slotForChip->chip;
  // The fade also ends when the piece has left the cell, has been replaced or has stopped moving,
  // so it is not left half transparent.
  if (piece == nullptr || &piece->entity != &entering->entity || !piece->move) return EndFadeIn();

  constexpr double kUnseenFrom = 0.8 * BoardManager::slotoffset;
  constexpr double kSolidFrom = 0.2 * BoardManager::slotoffset;
  const double distance = glm::distance(piece->entity.Position(), entity.Position());
  // Measured in cells, a distance of 0.8 or more gives 0, 0.5 gives (0.8 - 0.5) / 0.6 = 0.5, and
  // 0.2 or less gives 1.
  entering->alpha = Clamp01((kUnseenFrom - distance) / (kUnseenFrom - kSolidFrom));
}

void SlotGenerator::BeginFadeIn() {
  EndFadeIn();
  if (!slotForChip->chip) return;
  Entity& piece = slotForChip->chip->entity;
  entering = piece.GetOrAdd<CanvasGroup>();
}

void SlotGenerator::EndFadeIn() {
  if (entering) entering->alpha = 1;
  entering = nullptr;
}

Vec2 SlotGenerator::CreatePosition() const {
  return entity.Position() + BoardManager::SideStep(slot->GetSideSlotHead());
}

bool SlotGenerator::MakeGoalPiece() const {
  const GameMain& game = *GameMain::main;
  const MapData& level = *MapData::main;
  BoardManager& board = *BoardManager::main;

  const int collected = game.targetBringDownCount - game.targetBringDownRemainCount;
  // Created minus collected is the number still on the board. With a target of 5, 3 remaining and
  // 4 created, 2 are collected and 2 on the board, so another is due only if more than 2 are to be
  // kept in view.
  const bool isDue = game.createdBringDownCount < game.targetBringDownCount &&
                     game.createdBringDownCount - collected < level.keepShowBringDownObjectCount;
  if (!isDue || !board.bringDownGenerator[slot->Position()]) return false;

  if (level.target == GoalTarget::BringDown) {
    board.GetBringDownChip(slot->x, slot->y, CreatePosition());
    return true;
  }
  if (level.target == GoalTarget::CollectCracker && game.canMakeOreoCracker) {
    board.GetOreoCrackerChip(slot->x, slot->y, CreatePosition());
    return true;
  }
  return false;
}

void SlotGenerator::MakeWeightedPiece(const MapDataGeneratorSpecialDrop& list) const {
  const MapBoardData& model = *BoardManager::main->boardData;
  if (list.totalProb == 0 || GameMain::main->isGameResult) return Make(Powerup::None, model.GetRandomChip());

  const MapDataDropProbBlock* entry = list.EntryAt(Random::Range(0, list.totalProb));
  // The cell stays empty, and a later Update rolls again.
  if (entry == nullptr) return;
  if (entry->chipType == ChipType::ChamelonChip) return Make(Powerup::None, model.GetRandomChip());
  // Listed colours count from 1, so 3 becomes 2. A 0 ends up as colour 0 here, while in a script
  // it means a random colour.
  Make(MapData::ChipTypeToPowerup(entry->chipType), std::max(entry->chipColor - 1, 0));
}

void SlotGenerator::MakeScriptedPiece() {
  const BoardManager& board = *BoardManager::main;
  if (generatorDropIndex >= MapData::MaxDropList) return Make(Powerup::None, board.boardData->GetRandomChip());

  const auto script = board.dicGeneratorDrop.find(slot->Position());
  if (script == board.dicGeneratorDrop.end()) return;
  // Each entry is used once. The list needs MaxDropList entries, since at() throws beyond its end.
  const MapDataDropBlock& entry = script->second->dropBlocks.at(static_cast<std::size_t>(generatorDropIndex++));
  Make(MapData::ChipTypeToPowerup(entry.chipType),
       entry.chipColor != 0 ? entry.chipColor - 1 : board.boardData->GetRandomChip());
}

void SlotGenerator::Make(Powerup powerup, int colorId) const {
  BoardManager& board = *BoardManager::main;
  if (powerup == Powerup::None) {
    board.GetNewSimpleChip(slot->x, slot->y, CreatePosition(), colorId);
  } else if (const Ref<Chip> piece = board.AddPowerup(slot->x, slot->y, powerup, colorId)) {
    // AddPowerup is given no starting place, so the piece is moved upstream afterwards.
    piece->entity.SetPosition(CreatePosition());
  }
}
