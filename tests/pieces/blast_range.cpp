/*
 * Records which of a board's first pieces a blast removes, and in which frame, then renders that
 * as text for tests to compare. The constructor fills and starts the level, pins each piece and
 * keeps it under its starting cell. `Fire` and `Combine` set something off and hand over to
 * `Watch`, which runs the game until the next turn may begin. The drawings read the frames
 * gathered on the way, so they are of use only after a `Watch`.
 */
#include "pieces/blast_range.h"

#include <set>

#include "board/model/map_data.h"
#include "core/util/game_pools.h"
#include "pieces/mixes/bomb_mix_effect.h"

namespace {

// Neighbours differ in both directions, so the filling holds no match.
TextLevel Filled(TextLevel level) {
  int x = 0;
  int y = 0;
  char before = ' ';
  // Only the first character of a word counts as a cell, so `candy` or `r-` advances x once and a
  // dot inside a word is left alone. x is already 1 at the first cell: `. . .` over `. . .`
  // becomes y g o over g o y.
  for (char& letter : level.board) {
    if (letter == '\n') {
      x = 0;
      ++y;
    } else if (letter != ' ' && (before == ' ' || before == '\n')) {
      ++x;
      if (letter == '.') letter = "oyg"[(x + y) % 3];
    }
    before = letter;
  }
  return level;
}

}  // namespace

// Needs a board that has already started. Block and slot are linked both ways, so that hits on the
// cell reach the block and the block knows its place.
NotingBlock& NotingBlock::Put(BoardPosition cell, IBlockType type) {
  auto& block = Entity::Create("block").Add<NotingBlock>();
  block.blockType = type;
  block.slot = BoardManager::main->GetSlot(cell);
  block.slot->SetBlock(&block);
  return block;
}

BlastRange::BlastRange(TextLevel level) : LevelDriver(Filled(std::move(level))) {
  for (const Ref<Slot>& slot : BoardManager::main->AllSlots()) {
    corner = {std::max(corner.x, slot->x), std::max(corner.y, slot->y)};
    if (const Ref<Chip> chip = slot->GetChip()) {
      chip->canMove = false;
      // `try_emplace` keeps the first frame if a piece is reported twice. The action captures
      // `this`, so the object must stay in place while its pieces can still be crushed.
      chip->CrushAction = {kNoOwner, [this, cell = slot->Position()] { goneAt.try_emplace(cell, Time::Frame()); }};
      standing[slot->Position()] = chip;
    }
  }
}

void BlastRange::StartPaint(std::initializer_list<BoardPosition> cells) {
  // Only sets state and runs nothing, so it has to come before the blast whose paint is checked.
  MapData::main->target = GoalTarget::Jelly;
  for (const BoardPosition cell : cells) BoardManager::main->GetSlot(cell)->IsPaintedJelly = true;
}

void BlastRange::Fire(BoardPosition cell, int color, Side direction) {
  // The cell must hold a piece, as the result of `GetChip` is used unchecked.
  BoardManager::main->GetChip(cell.x, cell.y)->DestroyChip(color, direction);
  Watch();
}

void BlastRange::Combine(BoardPosition from, BoardPosition to) {
  Swipe(from, to);
  Watch();
}

void BlastRange::Watch() {
  const bool ended = RunUntil([this] {
    for (const auto& [cell, chip] : standing) {
      // A second source besides `CrushAction`, for pieces that are marked as going; whichever
      // notes a cell first wins.
      if (chip->destroying) goneAt.try_emplace(cell, Time::Frame());
    }
    return Game().CanINextTurn();
  });
  if (!ended) throw std::runtime_error("the blast never ended: " + Describe());
}

// Negative if the second piece went first. `at` throws if either of them never went.
double BlastRange::SecondsBetween(BoardPosition first, BoardPosition second) const {
  return static_cast<double>(goneAt.at(second) - goneAt.at(first)) * Time::kStep;
}

std::string BlastRange::Draw(bool numbered) const {
  // The set sorts the distinct frames, so a number is a rank and not a time: frames 10, 14, 14 and
  // 20 are drawn as 0, 1, 1 and 2.
  std::set<std::int64_t> frames;
  for (const auto& [cell, frame] : goneAt) frames.insert(frame);
  return DrawCells([&](BoardPosition cell) -> std::string {
    const auto gone = goneAt.find(cell);
    if (gone == goneAt.end()) return ".";
    return numbered ? std::to_string(std::distance(frames.begin(), frames.find(gone->second))) : "x";
  });
}

std::string BlastRange::Paint() const {
  return DrawCells([](BoardPosition cell) { return BoardManager::main->GetSlot(cell)->IsPaintedJelly ? "P" : "."; });
}

std::string BlastRange::DrawCells(const std::function<std::string(BoardPosition)>& word) const {
  std::string drawing;
  for (int y = corner.y; y >= 0; --y) {
    for (int x = 0; x <= corner.x; ++x) drawing += (BoardManager::main->GetSlot(x, y) ? word({x, y}) : "-") + " ";
    drawing += "\n";
  }
  // Expected drawings pass through `Drawn` as well, so spacing makes no difference in a
  // comparison.
  return Drawn(drawing);
}

std::string BlastRange::Leftovers() {
  std::string found;
  if (!Game().CanIWait() || Game().isLockDrop) found += Describe();
  for (const Ref<Slot>& slot : BoardManager::main->AllSlots()) {
    if (slot->isPausingGravity) found += fmt::format(" paused {},{}", slot->x, slot->y);
  }
  for (const Ref<Entity>& object : GamePools::PoolGameBlocks().Spawned()) {
    const Ref<Chip> chip = object->Get<Chip>();
    // A spawned block has to be a piece that sits in a cell. A mix effect is a piece too, but
    // counts as stray even in a cell.
    if (!chip || chip.As<BombMixEffect>() || chip->GetSlot() == nullptr) found += " stray " + object->name;
  }
  for (const Ref<Entity>& effect : GamePools::PoolGameEffect().Spawned()) {
    const Ref<Chip> wearer = effect->GetInParent<Chip>();
    // An effect may remain only while it is worn by a piece that is in a cell.
    if (!wearer || wearer->GetSlot() == nullptr) found += " showing " + effect->name;
  }
  return found;
}
