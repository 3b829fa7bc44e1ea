/*
 * Holds a cell's links to its neighbours, its piece, its obstacle and its pauses in gravity.
 * Gravity and the search for falling pieces follow the links, so a wall works simply by removing
 * them. Changes of piece or obstacle go through the setters, which also write the board model.
 * Awake finds the parts on the same object, and Initialize has to run before walls are set, since
 * linking finds all neighbours anew.
 */
#include "board/cells/slot.h"

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/cells/slot_gravity.h"
#include "board/obstacles/block_interface.h"
#include "engine/base/hasher.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/chip.h"
#include "pieces/spawn/content_assistant.h"

namespace {

struct Feeder {
  Side side;
  DropDirection falling;
};

constexpr std::array<Feeder, 4> kFeeders{{
    {Side::Top, DropDirection::Down},
    {Side::Bottom, DropDirection::Up},
    {Side::Right, DropDirection::Left},
    {Side::Left, DropDirection::Right},
}};

}  // namespace

void Slot::Awake() {
  slotForChip = entity.Get<SlotForChip>();
  slotGravity = entity.Get<SlotGravity>();
  SlotSpriteRenderer = entity.Get<SpriteRenderer>();
}

void Slot::HashState(Hasher& hasher) const {
  for (const int value : {x, y, GetChip() ? GetChip()->id : MapBoardData::kNoChip}) hasher.Add(value);
  for (const bool flag : {gravity, isPausingGravity, IsPaintedJelly, IsFilledSweet}) hasher.Add(flag);
}

void Slot::Initialize() {
  // A second run would link the neighbours again and so undo the cuts that SetWall has made.
  if (initialized) return;
  LinkNeighbours();
  GenerateMilkLayer();
  isPausingGravity = false;
  initialized = true;
}

void Slot::LinkNeighbours() {
  for (const Side side : Utils::allSides) nearSlot[side] = BoardManager::main->GetNearSlot(x, y, side);
}

void Slot::SetSlotBackground(int index) {
  if (!SlotSpriteRenderer) return;
  SlotSpriteRenderer->sprite = BoardManager::main->SpritesSlotBackground.at(static_cast<std::size_t>(index));
}

Entity& Slot::AddItem(std::string_view templateName, Vec2 place) {
  Entity& item = *ContentAssistant::main->GetItem(templateName);
  item.SetParent(&entity, false);
  return item.SetLocalPosition(place);
}

Ref<Slot> Slot::GetNearSlotDropHead() const {
  // The order of the table decides when several neighbours feed this cell: one above that falls
  // down wins over one on the left that falls right.
  for (const auto [side, falling] : kFeeders) {
    const Slot* neighbour = nearSlot[side];
    if (neighbour != nullptr && neighbour->dropDirection == falling) return nearSlot[side];
  }
  return {};
}

Ref<Chip> Slot::GetChip() const { return slotForChip ? slotForChip->chip : Ref<Chip>(); }

void Slot::SetChip(Chip* chip) {
  if (!slotForChip) return;
  if (chip != nullptr) {
    slotForChip->SetChip(chip);
  } else {
    // SlotForChip::SetChip ignores null, so emptying the cell is done here, in the model and in
    // the holder.
    BoardManager::main->boardData->chips(x, y) = MapBoardData::kNoChip;
    slotForChip->chip = nullptr;
  }
}

void Slot::SetBlock(BlockInterface* obstacle) {
  if (obstacle != nullptr) obstacle->entity.SetParent(&entity);
  BoardManager::main->boardData->blocks(x, y) = obstacle != nullptr ? obstacle->blockType : IBlockType::None;
  block = obstacle;
}

void Slot::SetWall(Side side) {
  wallMask[side] = true;
  // The neighbour's link back goes first, while this cell can still reach the neighbour.
  if (nearSlot[side]) nearSlot[side]->nearSlot[Utils::MirrorSide(side)] = nullptr;
  nearSlot[side] = nullptr;
}

bool Slot::GetShadow() const { return slotGravity && slotGravity->shadow; }

bool Slot::GetChipShadow() const {
  const Slot* feeder = GetNearSlotDropHead();
  // A walk longer than the board has cells is going round a ring, which counts as a piece on its way.
  for (int steps = 0; steps < kBoardCellCount; ++steps) {
    if (feeder == nullptr || !feeder->gravity || feeder->isPausingGravity) return false;
    if (feeder->GetChip()) return true;
    feeder = feeder->GetNearSlotDropHead();
  }
  return true;
}

void Slot::PauseGravity(double time) {
  // Without this, an older timer would end a newer pause early: a pause of 1 second followed half
  // a second later by one of 2 has to last until 2.5, not 1.
  timedResume.Stop();
  isPausingGravity = true;
  if (time > 0) timedResume = StartRoutine(ResumeGravityAfter(time));
}

void Slot::ResumeGravity() {
  timedResume.Stop();
  isPausingGravity = false;
}

Routine Slot::ResumeGravityAfter(double time) {
  co_await Seconds(time);
  // Set directly, because ResumeGravity would stop this very routine while it runs.
  isPausingGravity = false;
}
