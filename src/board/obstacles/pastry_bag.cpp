/*
 * Counts turns and, when enough have passed, throws a chocolate jail over a random plain piece.
 * ShotChocolate handles the stun, the waking and the count; DoShotChocolate creates the jail
 * hidden, times the throw and shows the jail when its making is over. isStunned makes the bag miss
 * a turn, while looksStunned keeps the pose until a later turn wakes it.
 */
#include "board/obstacles/pastry_bag.h"

#include "board/after_turn/board_hold.h"
#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "core/audio/sound_sfx.h"
#include "core/util/bezier_flight.h"
#include "core/util/utils.h"
#include "pieces/kinds/simple_chip.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

using Effect = SpawnStringEffectType;

constexpr Vec2 kPosOffset{1.7, 10};
constexpr Vec2 kMuzzle{0, 30};
constexpr Vec2 kJailMakeOffset{0, -34};

constexpr double kStunTime = 0.583;
constexpr double kWakingTime = 0.15;
constexpr double kDamageTime = 0.833;

constexpr double kActionTime = 1.667;
constexpr double kActionSoundDelay = 0.416;
constexpr double kWindUpTime = 0.567;
constexpr double kFlightTime = 1;
constexpr double kFlightArc = 300;
constexpr double kBlobTime = 1.5;
constexpr double kJailMakeTime = 1.083;
constexpr double kJailSoundDelay = 0.333;

/// A jail on a generator, a rail or a tunnel would cut off all that lies behind it.
bool CanBeJailed(const Slot& cell) {
  const MapBoardData& model = *BoardManager::main->boardData;
  const BoardPosition at = cell.Position();
  return cell.GetChip().As<SimpleChip>() && !cell.block && !model.rail[at] && model.tunnel[at] == 0 && !cell.generator;
}

Ref<Slot> ChooseCell() {
  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [](const Slot* cell) { return !CanBeJailed(*cell); });
  Utils::Shuffle(cells);
  return cells.empty() ? Ref<Slot>() : cells.front();
}

}  // namespace

void PastryBag::Initialize() {
  OccupyCell();
  entity.SetLocalPosition(entity.LocalPosition() + kPosOffset);
  aniType = IdleAnimationType::PastryBag;
}

void PastryBag::StunnedByCrush() {
  // Set even when the pose is already showing, so a bag that is hit again before its next turn
  // misses that turn too.
  isStunned = true;
  if (std::exchange(looksStunned, true)) return;
  SoundSFX::PlayCap(SFXIndex::PastryBagStun);
  Strike({Effect::PastryBagStunStart, kStunTime, Effect::PastryBagStunLoop});
}

void PastryBag::CrushByMagicHammer() { Strike({Effect::PastryBagDamaged, kDamageTime, Effect::PastryBagCrushed}); }

Routine PastryBag::ShotChocolate() {
  if (isCrushed || std::exchange(isStunned, false)) co_return;
  if (std::exchange(looksStunned, false)) co_await Strike({Effect::PastryBagStunEnd, kWakingTime});
  // With makeTurnCount 1, the first turn finds 0 and returns, and the second finds 1, fires and
  // starts again from 0. Turns lost to a stun do not count.
  if (isCrushed || isStunned || currentTurnCount++ < makeTurnCount) co_return;
  currentTurnCount = 0;
  co_await DoShotChocolate();
}

Routine PastryBag::DoShotChocolate() {
  const Ref<Slot> cell = ChooseCell();
  // With no cell to aim at, the shot is lost and the bag waits for the full count again.
  if (!cell) co_return;

  // The jail is there at once, unseen, so that no other bag aims at its cell.
  BoardManager::main->CompatibleCreateBlock(cell->x, cell->y, IBlockType::ChocolateJail);
  const Ref<BlockInterface> jail = cell->block;
  Utils::DisableAllSpriteRenderer(&jail->entity);
  SlotGravity::Reshading();

  const BoardHold hold;
  const Vec2 target = cell->entity.Position();
  Strike({Effect::PastryBagAction, kActionTime});
  SoundSFX::PlayCapDelay(this, kActionSoundDelay, SFXIndex::PastryBagAction);
  co_await Seconds(kWindUpTime);

  const Vec2 muzzle = entity.Position() + kMuzzle;
  const Ref<Entity> blob = SpawnStringEffect::Show(Effect::ThrowingChocolateDrop, muzzle, kBlobTime);
  BezierFlight::Arc(muzzle, target, kFlightArc).Fly(*blob, kFlightTime);
  // This is 1.667 - 0.567 = 1.1 seconds, so the blob lands 0.1 before the jail starts to form.
  co_await Seconds(kActionTime - kWindUpTime);

  SpawnStringEffect::Show(Effect::ChocolateJailMake, target + kJailMakeOffset, kJailMakeTime);
  SoundSFX::PlayCapDelay(this, kJailSoundDelay, SFXIndex::PastryBagChocolateJailCreate);
  co_await Seconds(kJailMakeTime);
  // The jail may have been broken while still unseen, and then it must stay hidden.
  if (jail && !jail->destroying) Utils::EnableAllSpriteRenderer(&jail->entity);
}
