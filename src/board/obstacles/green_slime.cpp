/*
 * Plays the slime's turn and the popping of what it has spread. DoBreeding searches through the
 * joined slime for free pieces, draws one, shows the creeping and only then puts a child on the
 * cell. The first hit on the parent or the popping of a child clears CanBreeding; the next turn
 * reads it, sets it again and passes without growth.
 */
#include "board/obstacles/green_slime.h"

#include <fmt/format.h>

#include "board/after_turn/board_hold.h"
#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "core/audio/sound_sfx.h"
#include "core/util/utils.h"
#include "engine/motion/animator.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

using Effect = SpawnStringEffectType;

constexpr double kStunTime = 0.167;
constexpr double kWakingTime = 0.333;
constexpr double kDeathTime = 0.417;
constexpr double kBreedShowTime = 1.217;
constexpr double kSwellTime = 0.5;
constexpr double kCreepSoundDelay = 0.3;
constexpr double kCreepTime = 0.667;
constexpr double kCreepEffectTime = 0.833;
constexpr double kPopTime = 0.333;
constexpr double kPopEffectTime = 1;

/// Lists the free pieces' cells around the slime that is joined to a cell. One that touches the slime on several sides
/// is listed as often, and so is likelier to be chosen.
void FindAvailableSlot(const Slot& base, Grid<bool>& searched, std::vector<Ref<Slot>>& available) {
  // Cells with child slime are marked just before the search enters them, so it ends even where
  // the slime forms a ring.
  for (const Side side : Utils::straightSides) {
    const Ref<Slot> cell = BoardManager::main->GetNearSlot(base.x, base.y, side);
    if (!cell) continue;
    if (!cell->block && cell->GetChip()) {
      available.push_back(cell);
    } else if (cell->block.As<GreenSlimeChild>() && !std::exchange(searched[cell->Position()], true)) {
      FindAvailableSlot(*cell, searched, available);
    }
  }
}

/// Shows the slime creeping in from one of the cell's neighbours that has some.
Routine CreepInto(Ref<Slot> cell) {
  std::array ways{0, 1, 2, 3};
  Utils::Shuffle(ways);
  for (const int way : ways) {
    // A way is the direction of creeping, so the source lies on the opposite side: slime that
    // creeps to the right comes from the left neighbour. The same number then picks the effects.
    const Side back = Utils::MirrorSide(Utils::straightSides.at(static_cast<std::size_t>(way)));
    const Ref<Slot> neighbour = BoardManager::main->GetNearSlot(cell->x, cell->y, back);
    if (!neighbour) continue;
    const Ref<GreenSlimeChild> child = neighbour->block.As<GreenSlimeChild>();
    if (!child && !neighbour->block.As<GreenSlimeParent>()) continue;

    const Vec2 source = neighbour->entity.Position();
    if (child) {
      // The start effect stands in for the child until the creeping is over. A parent needs none,
      // since its own breeding pose is already playing.
      Utils::DisableAllSpriteRenderer(&child->entity);
      SpawnStringEffect::Show(SpawnStringEffect::Nth(Effect::GreenSlimeBreedingStartT, way), source, kCreepTime);
    }
    SpawnStringEffect::Show(SpawnStringEffect::Nth(Effect::GreenSlimeBreedingEndT, way), source, kCreepEffectTime);
    co_await Seconds(kCreepTime);
    // A child popped during the wait has hidden itself for its pop, and this must not bring it
    // back.
    if (child && !child->destroying) Utils::EnableAllSpriteRenderer(&child->entity);
    co_return;
  }
}

}  // namespace

void GreenSlimeParent::StunnedByCrush() {
  // Further hits while it looks stunned change nothing, so they cost it no more turns.
  if (std::exchange(looksStunned, true)) return;
  CanBreeding = false;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  SoundSFX::PlayCapDelay(this, kStunTime, SFXIndex::GreenSlimeParentStun);
  Strike({Effect::GreenSlimeParentStunStart, kStunTime, Effect::GreenSlimeParentStunLoop});
}

void GreenSlimeParent::CrushByMagicHammer() {
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  Strike({Effect::GreenSlimeParentDeathStart, kDeathTime, Effect::GreenSlimeParentDeathLoop});
}

void GreenSlimeParent::OnBodyShown() {
  if (animator) animator->Play("Obstacle_Slime_body_idle");
}

Routine GreenSlimeParent::DoBreeding() {
  // The exchange sets the flag again even as it skips the turn, so a stunned slime sits out one
  // turn and wakes on the next.
  if (isCrushed || !std::exchange(CanBreeding, true)) co_return;
  const BoardHold hold;
  if (std::exchange(looksStunned, false)) co_await Strike({Effect::GreenSlimeParentStunEnd, kWakingTime});

  Grid<bool> searched;
  std::vector<Ref<Slot>> available;
  FindAvailableSlot(*slot, searched, available);
  // A hit or the hammer may have come while it was waking, so both are checked again.
  if (available.empty() || isCrushed || looksStunned) co_return;
  Utils::Shuffle(available);
  const Ref<Slot> target = available.front();

  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentBreed);
  Strike({Effect::GreenSlimeParentBreed, kBreedShowTime});
  co_await Seconds(kSwellTime);
  SoundSFX::PlayCapDelay(this, kCreepSoundDelay, SFXIndex::GreenSlimeMake);
  co_await CreepInto(target);
  // Since the cell was chosen, 0.5 + 0.667 = 1.167 seconds have passed, and another block may
  // stand there by now.
  if (!target->block) Breed(*target);
}

void GreenSlimeParent::Breed(Slot& cell) {
  Entity& object = cell.AddItem("Obstacle_Slime_idle");
  object.name = fmt::format("GreenSlimeChild_{}x{}", cell.x, cell.y);
  GreenSlimeChild& child = *object.Get<GreenSlimeChild>();
  child.parentSlime = this;
  child.PutOn(cell, IBlockType::GreenSlimeChild);
  SlotGravity::Reshading();
}

void GreenSlimeChild::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying || !TakeHitOncePerEvent()) return;
  destroying = true;
  if (parentSlime) parentSlime->CanBreeding = false;
  StartRoutine(delayCrush());
}

Routine GreenSlimeChild::delayCrush() {
  const BusyHold busy(&GameMain::matching);
  SoundSFX::PlayCap(SFXIndex::GreenSlimeRemove);
  Utils::DisableAllSpriteRenderer(&entity);
  SpawnStringEffect::Show(Effect::GreenSlimePop, entity.Position(), kPopEffectTime);
  co_await Seconds(kPopTime);
  Vanish();
  GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
}
