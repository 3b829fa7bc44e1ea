/*
 * Counts hits until the factory is full, then throws drops that recolour random plain pieces. The
 * last hit starts SpreadJam, and a hammer or candy pack starts it directly. SpreadJam waits for
 * the board to be idle, Spray picks the cells, and each cell gets its own ThrowJamDrop for the
 * flight and the swap. The hit count stays at 0 from full to refill, and spraysDue keeps
 * IsComplete false until the end.
 */
#include "board/obstacles/candy_factory.h"

#include "board/board_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/util/bezier_flight.h"
#include "core/util/utils.h"
#include "engine/scene/spawn_pool.h"
#include "pieces/kinds/simple_chip.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kThrowInterval = 0.1;
constexpr Vec2 kNozzle{0, 30};
constexpr double kFlightTime = 1;
constexpr double kFlightArc = 300;
constexpr double kBlobTime = 1.5;
constexpr double kSplashTime = 1.9;

}  // namespace

void CandyFactory::Initialize() {
  OccupyCell();
  needCreateCandyCount = CreateCount;
}

void CandyFactory::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (TakeHitOncePerEvent()) CrushedByNearSlot();
}

void CandyFactory::CrushedByNearSlot() {
  // The count is 0 while a spray is pending, so further hits are ignored until the refill.
  if (GameMain::main->isGameResult || needCreateCandyCount == 0) return;
  SetTrigger("InputJam");
  SoundSFX::PlayCap(SFXIndex::JamFilling);
  if (--needCreateCandyCount == 0) StartRoutine(SpreadJam(false, false));
}

void CandyFactory::SpewCandyByBooster(Match3::BoosterType boosterType) {
  const bool isHammer = boosterType == Match3::BoosterType::Hammer;
  // A booster works at whatever count, even with another spray due. Only the hammer spaces its
  // drops out.
  if (isHammer || boosterType == Match3::BoosterType::CandyPack) StartRoutine(SpreadJam(true, isHammer));
}

Routine CandyFactory::SpreadJam(bool isExplode, bool beInterval) {
  const Ref<GameMain> game = GameMain::main;
  needCreateCandyCount = 0;
  // A counter and not a flag, because a booster can start a second spray before the first has
  // ended.
  ++spraysDue;
  SetTrigger("ExplodeJam");
  co_await Until([game] { return game->canBombCandyFactory; });
  // Of the sprays whose wait ends in the same frame only the first goes ahead.
  do {
    co_await game->WaitForIdle();
  } while (!game->CanISpewCandyFactory());

  // With a SpewCandyCount of 3, a full factory throws 3 drops and a burst one 6.
  co_await Spray(SpewCandyCount * (isExplode ? 2 : 1), beInterval);
  needCreateCandyCount = CreateCount;
  // The spray still counts as due during this wait, while the board reacts to the new pieces.
  co_await game->WaitForIdle();
  --spraysDue;
  game->SetBestMovesNull();
}

Routine CandyFactory::Spray(int count, bool beInterval) {
  // Both holds last until the routine ends, after the last drop.
  const BusyHold spewing(&GameMain::SpewingCandyFactoryCount);
  const BusyHold busy(&GameMain::matching);
  SetTrigger("EndWating");
  co_await Seconds(Random::Range(0.01, 0.1));

  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [this](const Slot* cell) { return !CanRecolor(*cell); });
  Utils::Shuffle(cells);
  // Cutting a shuffled list picks random cells without repeats, or fewer than `count` when too few
  // qualify.
  cells.resize(std::min(cells.size(), static_cast<std::size_t>(count)));

  RoutineHandle lastThrow;
  for (const Ref<Slot>& cell : cells) {
    lastThrow = StartRoutine(ThrowJamDrop(cell));
    if (beInterval) co_await Seconds(kThrowInterval);
  }
  // Flights take equal time, so the last one started is the last to land.
  co_await lastThrow;
}

Routine CandyFactory::ThrowJamDrop(Ref<Slot> targetSlot) {
  if (!targetSlot) co_return;
  const Vec2 nozzle = entity.Position() + kNozzle;
  const Vec2 target = targetSlot->entity.Position();
  const Ref<Entity> blob =
      SpawnStringEffect::ShowOfRun(SpawnStringEffectType::JamShootRed, SpewCandyID, nozzle, kBlobTime);
  BezierFlight::Arc(nozzle, target, kFlightArc).Fly(*blob, kFlightTime);
  SoundSFX::PlayCap(SFXIndex::JamThrowing);
  co_await Seconds(kFlightTime);

  if (!targetSlot) co_return;
  SpawnStringEffect::ShowOfRun(SpawnStringEffectType::JamSpreadRed, SpewCandyID, target, kSplashTime);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  // An earlier blob may have set off a match, and let a special or a goal's piece fall into the cell.
  if (!CanRecolor(*targetSlot)) co_return;
  SpawnPool::Despawn(targetSlot->GetChip()->entity);
  BoardManager::main->GetNewSimpleChip(targetSlot->x, targetSlot->y, target, SpewCandyID);
}

// Asked when the cells are picked and again on landing. Pieces that already have the colour are
// passed over, since a drop would change nothing.
bool CandyFactory::CanRecolor(const Slot& cell) const {
  const Ref<SimpleChip> piece = cell.GetChip().As<SimpleChip>();
  return piece && !piece->destroying && piece->id != SpewCandyID && !cell.block && !cell.isSafeObs;
}
