/*
 * Makes the pieces that appear on the board and seats them in their cells. The public factories
 * pick a spawn kind and a name, Place does the seating, and AsSpecial adds the creation effect and
 * the optional muteki time. AddPowerup clears a cell first and then calls the factory that fits.
 * An empty reference stands for failure and passes through the whole chain, so callers have to
 * check for it.
 */
#include <fmt/format.h>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "engine/scene/spawn_pool.h"
#include "pieces/kinds/bring_down_chip.h"
#include "pieces/kinds/simple_chip.h"
#include "pieces/spawn/content_assistant.h"
#include "pieces/spawn/spawn_string_block.h"
#include "play/game_main.h"

namespace {

using Kind = SpawnStringBlockType;

/// Where a new piece goes: the cell that holds it and the point at which it appears.
struct Destination {
  // May be null: the piece is then made and positioned, but no cell holds it.
  Slot* cell;
  Vec2 position;
};

Ref<Chip> Place(Entity* object, std::string name, Destination to) {
  if (object == nullptr) return {};
  object->name = std::move(name);
  object->SetPosition(to.position);
  const Ref<Chip> piece = object->Get<Chip>();
  if (to.cell != nullptr) to.cell->SetChip(piece);
  return piece;
}

Ref<Chip> PlaceColoured(Kind red, std::string_view prefix, int id, Destination to) {
  // Checked before `id` becomes an index, where a negative value would turn into a huge
  // `std::size_t`.
  if (id < 0 || id >= kColorCount) return {};
  return Place(SpawnStringBlock::SpawnOfRun(red, id),
               fmt::format("{}{}", prefix, BoardManager::chipTypes[static_cast<std::size_t>(id)]), to);
}

// Lets an empty piece through unchanged, so that a factory can wrap a spawn without checking it
// first.
Ref<Chip> AsSpecial(Ref<Chip> piece, bool isCombination) {
  if (!piece) return {};
  piece->ShowCreateEffect();
  if (isCombination) piece->SetMutekiTime(BoardManager::defaultMutekiTime);
  return piece;
}

/// One of the two line bombs or, one time in three, no piece at all.
Powerup DrawLineBomb() {
  constexpr std::array kOutcomes{Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::None};
  return kOutcomes.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(kOutcomes.size()))));
}

Ref<Chip> AsChameleon(Ref<Chip> piece) {
  // A piece of another class, or none, is handed back as it came.
  if (const Ref<SimpleChip> plain = piece.As<SimpleChip>()) plain->SetPowerupChameleon();
  return piece;
}

double DragLineAngle(Vec2 direction) {
  const auto liesAlong = [&](Vec2 axis, double tolerance) {
    // A line has no front, so the direction is compared with both ends of the axis: (1, 0) and
    // (-1, 0) both give 90.
    return std::min(glm::distance(direction, axis), glm::distance(direction, -axis)) < tolerance;
  };
  if (liesAlong({1, 0}, 1e-5)) return 90;
  if (liesAlong(Normalized({1, 1}), 0.1)) return -45;
  // An upright direction such as (0, 1) is close to none of the three axes and gets 0, the angle
  // of the unturned line.
  return liesAlong(Normalized({-1, 1}), 0.1) ? 45 : 0;
}

}  // namespace

// Replaces whatever piece the cell holds. A position without a cell is left alone and gives an
// empty reference.
Ref<Chip> BoardManager::AddPowerup(int x, int y, Powerup p, int setChipId) {
  const Ref<Slot> cell = GetSlot(x, y);
  if (!cell) return {};

  const Ref<Chip> old = cell->GetChip();
  // The colour has to be read here, while the old piece is still in its cell.
  int id = setChipId == kKeepColor && old ? old->id : setChipId;
  // A piece without a colour has none to keep, and must not leave a hole in its place.
  if (id == kKeepColor) id = boardData->GetRandomChip();
  if (old) SpawnPool::Despawn(old->entity);
  // Emptied before the factory runs, because the factory seats the new piece itself; clearing
  // afterwards would throw that one out.
  cell->SetChip(nullptr);

  const Vec2 position = cell->entity.Position();
  // When the draw yields `Powerup::None`, the switch ends in its default: the old piece is already
  // gone and the cell stays empty.
  switch (p == Powerup::ColorRandomLineBomb ? DrawLineBomb() : p) {
    case Powerup::SimpleBomb: return GetNewBomb(x, y, position, id);
    case Powerup::RainbowBomb: return GetNewRainbowBomb(x, y, position);
    case Powerup::ColorHBomb: return GetNewColorHBomb(x, y, position, id);
    case Powerup::ColorVBomb: return GetNewColorVBomb(x, y, position, id);
    case Powerup::Plus5Move: return GetNewPlusMoveChip(x, y, position, id);
    case Powerup::CandyChip: return GetNewCandyChip(x, y, position);
    case Powerup::BringDownObject: return GetBringDownChip(x, y, position);
    // Chameleon has no factory of its own: a simple piece of the chosen colour is made first and
    // then converted.
    case Powerup::Chameleon: return AsChameleon(GetNewSimpleChip(x, y, position, id));
    case Powerup::OreoCracker: return GetOreoCrackerChip(x, y, position);
    default: return {};
  }
}

void BoardManager::AddPowerup(Powerup p) {
  std::vector<Ref<Slot>> cells = AllSlots();
  // Restricting the choice to simple pieces keeps special ones from being overwritten. With no
  // simple piece on the board, nothing happens.
  std::erase_if(cells, [](const Ref<Slot>& cell) { return !cell->GetChip().As<SimpleChip>(); });
  if (cells.empty()) return;
  const Ref<Slot> cell = cells[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cells.size()) - 1))];
  AddPowerup(cell->x, cell->y, p);
}

Ref<Chip> BoardManager::GetNewSimpleChip(int x, int y, Vec2 position) {
  return GetNewSimpleChip(x, y, position, boardData->GetRandomChip());
}

Ref<Chip> BoardManager::GetNewSimpleChip(int x, int y, Vec2 position, int id) {
  return PlaceColoured(Kind::SimpleBlockRed, "Chip_", id, {GetSlot(x, y), position});
}

Ref<Chip> BoardManager::GetNewPlusMoveChip(int x, int y, Vec2 position, int id) {
  return AsSpecial(PlaceColoured(Kind::PlusMoveChipRed, "PMChip_", id, {GetSlot(x, y), position}), false);
}

Ref<Chip> BoardManager::GetNewBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return AsSpecial(PlaceColoured(Kind::BombRed, "Bomb_", id, {GetSlot(x, y), position}), isCombination);
}

Ref<Chip> BoardManager::GetNewColorHBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return AsSpecial(PlaceColoured(Kind::HBombRed, "ColorHBomb", id, {GetSlot(x, y), position}), isCombination);
}

Ref<Chip> BoardManager::GetNewColorVBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return AsSpecial(PlaceColoured(Kind::VBombRed, "ColorVBomb", id, {GetSlot(x, y), position}), isCombination);
}

Ref<Chip> BoardManager::GetNewRainbowBomb(int x, int y, Vec2 position, bool isCombination) {
  return AsSpecial(Place(SpawnStringBlock::Spawn(Kind::RainbowBomb), "RainbowBomb", {GetSlot(x, y), position}),
                   isCombination);
}

Ref<Chip> BoardManager::GetNewCandyChip(int x, int y, Vec2 position, bool isCombination) {
  return AsSpecial(Place(SpawnStringBlock::Spawn(Kind::SmallCandy), "CandyChip", {GetSlot(x, y), position}),
                   isCombination);
}

Ref<Chip> BoardManager::GetBringDownChip(int x, int y, Vec2 position) {
  // Drawn once and used twice, so that the spawned object and its `spriteType` agree.
  const int kind = MapBoardData::GetRandomBringDown();
  const Ref<Chip> piece =
      Place(SpawnStringBlock::GetSpawnBlockObjectBringDown(kind), "BringDownObject", {GetSlot(x, y), position});
  if (!piece) return {};
  piece.As<BringDownChip>()->spriteType = static_cast<BringDownChip::BringDownSpriteType>(kind);
  // Counted after the check above, so a failed spawn does not raise the number. The cracker below
  // adds to the same counter.
  ++GameMain::main->createdBringDownCount;
  return piece;
}

Ref<Chip> BoardManager::GetOreoCrackerChip(int x, int y, Vec2 position) {
  const Ref<Chip> piece = Place(SpawnStringBlock::Spawn(Kind::OreoCracker), "Oreo", {GetSlot(x, y), position});
  if (piece) ++GameMain::main->createdBringDownCount;
  return piece;
}

void BoardManager::SetChipPositionNextDownChip(int x, int y) {
  const Slot* cell = GetSlot(x, y);
  if (cell == nullptr || !cell->GetNearSlotDropDown()) return;
  Chip* piece = cell->GetChip();
  const Chip* ahead = cell->GetNearSlotDropDown()->GetChip();
  // The position is corrected when the piece ahead is in motion; behind a resting one the piece
  // stays where it is.
  if (piece == nullptr || ahead == nullptr || !ahead->move) return;

  // Measured from the piece ahead and not from the cell. With the velocity copied too, the two
  // start out one step apart at equal speed and fall as one column.
  piece->entity.SetPosition(ahead->entity.Position() + SideStep(cell->GetSideSlotHead()));
  piece->velocity = ahead->velocity;
}

Ref<Entity> BoardManager::GetNewFruitBoxDragLine(Vec2 from, Vec2 to) {
  const Vec2 direction = Normalized(to - from);
  // The line is centred on the border between the cells: with a `slotoffset` of 80, going from (0,
  // 0) to (80, 0) puts it at (40, 0) with an angle of 90.
  return ContentAssistant::main->GetItem("DragLine", from + direction * (slotoffset / 2), DragLineAngle(direction));
}
