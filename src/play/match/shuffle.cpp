/*
 * Deals the plain pieces anew, either when the board has run out of moves or for the booster.
 * Rearrange changes which cell holds which piece, and Travel moves the pieces on screen. Shuffle
 * gathers them in the centre before dealing, while ShuffleBooster deals first and animates
 * afterwards. Both clear isPlaying during the work, and a Shuffle that finds no deal ends the
 * level as lost.
 */
#include "board/board_manager.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/chip.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr int kMaxAttempts = 1001;
constexpr double kPauseBeforeShuffle = 0.2;

/// A piece that a shuffle may move, and the way it is to go.
struct Traveller {
  Ref<Chip> piece;
  Vec2 from;
  Vec2 to;
};

bool HoldsLoosePiece(const Slot& cell) {
  return !cell.block && cell.GetChip() && cell.GetChip()->chipType == ChipType::SimpleChip;
}

std::vector<Ref<Slot>> LooseCells() {
  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [](const Slot* cell) { return !HoldsLoosePiece(*cell); });
  return cells;
}

enum class Heading { BoardCentre, OwnCell };

std::vector<Traveller> Travellers(Heading heading) {
  std::vector<Traveller> travellers;
  for (const Slot* cell : LooseCells()) {
    const Entity& end = heading == Heading::OwnCell ? cell->entity : *BoardManager::main->slotGroup;
    travellers.push_back({cell->GetChip(), cell->GetChip()->entity.Position(), end.Position()});
  }
  return travellers;
}

Vec2 Straight(Vec2 from, Vec2 to, double progress) { return Lerp(from, to, progress); }

/// About half a circle around a point just beside the middle of the way.
Vec2 Arc(Vec2 from, Vec2 to, double progress) {
  const Vec2 pivot = (from + to) / 2.0 + Vec2(from.y >= to.y ? -1 : 1, 0);
  const double startAngle = AngleOf(from - pivot);
  // The remainder folds the angle into -180 to 180, so the shorter way round is taken: from 170 to
  // -170 degrees the difference of -340 becomes 20.
  const double turn = std::remainder(AngleOf(to - pivot) - startAngle, 360);
  const double radius = Lerp(glm::length(from - pivot), glm::length(to - pivot), progress);
  return pivot + Direction(startAngle + turn * progress) * radius;
}

Routine Travel(Heading heading, double seconds, Vec2 (*path)(Vec2, Vec2, double)) {
  // Starts and ends are noted once, because the pieces' own positions change with every frame of
  // the journey.
  const std::vector<Traveller> travellers = Travellers(heading);
  for (double progress = 0; progress < 1;) {
    progress = std::min(progress + Time::UnscaledDelta() / seconds, 1.0);
    for (const auto& [piece, from, to] : travellers) {
      // A piece may vanish or lose its cell on the way and is then left alone. The last step uses
      // `to` itself, so no rounding error remains.
      if (piece && piece->parentSlot) piece->entity.SetPosition(progress < 1 ? path(from, to, progress) : to);
    }
    co_await NextFrame();
  }
}

void SwapAtRandom(const std::vector<Ref<Slot>>& cells) {
  for (std::size_t j = 0; j < cells.size(); ++j) {
    const auto partner = static_cast<std::size_t>(Random::Range(0, static_cast<int>(j) - 1));
    if (HoldsLoosePiece(*cells[j]) && HoldsLoosePiece(*cells[partner])) {
      AnimationAssistant::SwapTwoItemNow(cells[j]->GetChip(), cells[partner]->GetChip());
    }
  }
}

/// Deals the plain pieces anew until there is a move and no match. Failing that, each goes back to its cell.
bool Rearrange(GameMain& game) {
  std::vector<std::pair<Ref<Slot>, Ref<Chip>>> before;
  for (const Ref<Slot>& cell : LooseCells()) before.emplace_back(cell, cell->GetChip());

  const std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  // ShowHint goes on using a bestMove once it is set, and one chosen before the deal need not fit
  // the new one.
  game.SetBestMovesNull();
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    game.EventCounter();
    SwapAtRandom(cells);
    // A ready match would go off by itself, and a board without a move would be stuck again. A
    // failed attempt is not undone; the next one shuffles on from it.
    if (game.FindSolutions().empty() && !game.FindMoves().empty()) return true;
  }
  // Each swap brings one piece home and leaves those already home in place. If cells A, B, C hold
  // c, a, b, the first swap gives a, c, b and the second a, b, c.
  for (const auto& [cell, piece] : before) AnimationAssistant::SwapTwoItemNow(cell->GetChip(), piece);
  return false;
}

bool MayShuffle(const GameMain& game) { return game.isPlaying && !game.isGameResult && game.CanIShuffle(); }

}  // namespace

Routine GameMain::Shuffle(bool force) {
  if (!MayShuffle(*this)) co_return;
  co_await Seconds(kPauseBeforeShuffle);
  // The level may have ended or become busy during the pause.
  if (!MayShuffle(*this)) co_return;
  // Only now does this board count as checked; a check that was cut short is made again.
  shuffleOrder = eventCount;
  // `force` skips only the search for ordinary moves; special pieces that can still be mixed call
  // off the shuffle either way.
  if ((!force && !FindMoves().empty()) || IsCanMixMoves()) co_return;

  isPlaying = false;
  co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
  const BusyHold hold(&GameMain::animate);
  co_await Travel(Heading::BoardCentre, 1.0 / 3, Straight);
  const bool arranged = Rearrange(*this);
  co_await Travel(Heading::OwnCell, 1.0 / 3, Straight);
  // Checked only after the journey back, so the pieces are in their cells again when the level is
  // lost.
  if (!arranged) {
    ResultGameLose(GameFailResultReason::ShuffleLimit);
    co_return;
  }
  isPlaying = true;
  ++shuffleOccurredCount;
}

Routine GameMain::ShuffleBooster() {
  if (!MayShuffle(*this)) co_return;
  co_await Seconds(kPauseBeforeShuffle);
  if (!MayShuffle(*this)) co_return;

  isPlaying = false;
  const BusyHold hold(&GameMain::animate);
  // On failure the pieces are back where they were, so there is nothing to animate and play simply
  // goes on.
  if (Rearrange(*this)) {
    co_await NextFrame();
    co_await Travel(Heading::BoardCentre, 1, Arc);
    co_await Travel(Heading::OwnCell, 0.5, Straight);
  }
  isPlaying = true;
}
