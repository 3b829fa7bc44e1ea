/*
 * Plays what happens when a rainbow bomb goes off alone, with a plain piece, with a bomb or with
 * another rainbow bomb. Each effect is a routine that locks the drop, works over the board in
 * beats of 0.1 s and closes with `Finish`. The two that seek a colour take their list of cells
 * once, through `FindTargets`, and then look at each cell again when its turn comes, because the
 * board goes on changing during the waits. The mix of two rainbow bombs needs no list: its three
 * routines differ in their show and share `Wave`.
 */
#include "pieces/mixes/rainbow_mixes.h"

#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/sound_sfx.h"
#include "core/util/utils.h"
#include "pieces/blast.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kBeat = 0.1;  // Between two sparks, conversions, bombs or rings.
constexpr double kWaveDelay = 0.12;
constexpr int kWaveReach = 17;
constexpr double kLongestThrow = 11;  // In cells.
constexpr double kSparkScale = 0.6;

// The cell's piece, unless it is out of reach or already going off.
Chip* LivePiece(const Slot* slot) {
  if (slot == nullptr || !slot->canBeCrush) return nullptr;
  Chip* chip = slot->GetChip();
  return chip != nullptr && !chip->destroying ? chip : nullptr;
}

// Left squared so that `Wave` can compare whole numbers with `radius * radius`; `ThrowSpark` takes
// the root itself.
int SquaredCellDistance(BoardPosition a, BoardPosition b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace

void RainbowSeekEffect::ShowRainbow() {
  const Ref<Entity> rainbow = Keep(SpawnStringBlock::Spawn(SpawnStringBlockType::RainbowBombUse, entity.Position()));
  if (rainbow) rainbow->SetLocalScale(baseScale);
}

void RainbowSeekEffect::StartHum() {
  loopSound = SoundSFX::Play(SFXIndex::RainbowBombLoop, true);
  SoundSFX::Play(SFXIndex::RainbowBombStart);
}

// Sorts the live pieces into one list per colour and returns a single list, empty if nothing fits.
// The chosen colour is not written back, so `targetId` stays `kNoColor` after a search for the
// commonest one.
std::vector<Ref<Slot>> RainbowSeekEffect::FindTargets(bool simpleOnly) const {
  std::array<std::vector<Ref<Slot>>, kColorCount> byColor;
  for (const Ref<Slot>& slot : BoardManager::main->AllSlots()) {
    const Chip* chip = LivePiece(slot);
    // Pieces without a colour have a negative id, which must not reach the index below.
    if (chip == nullptr || chip->id < 0 || (simpleOnly && chip->chipType != ChipType::SimpleChip)) continue;
    byColor.at(static_cast<std::size_t>(chip->id)).push_back(slot);
  }
  // With equal counts `max_element` keeps the first, so the lowest colour id wins: sizes 4, 7, 7
  // give colour 1.
  std::vector<Ref<Slot>> targets = targetId == kNoColor
                                       ? *std::ranges::max_element(byColor, {}, &std::vector<Ref<Slot>>::size)
                                       : byColor.at(static_cast<std::size_t>(targetId));
  Utils::Shuffle(targets);
  return targets;
}

void RainbowSeekEffect::End() {
  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  blast::HitUnderPiece(centre);
  Finish();
}

// Ends at once if the effect has no cell, since `ReadCell` and the sparks' distances depend on it.
// Without `showRainbow` only the block in the cell is left out; the timing is the same.
Routine RainbowChipMixEffect::MixEffect(bool showRainbow) {
  if (GetSlot() == nullptr) {
    Finish();
    co_return;
  }
  ReadCell();
  if (showRainbow) ShowRainbow();
  GameMain::main->EventCounter();
  SetDropLock(true);
  co_await Seconds(kBeat);

  const std::vector<Ref<Slot>> targets = FindTargets(false);
  GameMain::main->EventCounter();
  StartHum();
  for (const Ref<Slot>& target : targets) {
    // The list may be seconds old: with 20 targets the last spark leaves about 1.9 s after the
    // first. A cell that has lost its piece gets no spark, but its beat still passes.
    if (target && target->GetChip()) ThrowSpark(*target);
    co_await Seconds(kBeat);
  }
  co_await Seconds(1);
  End();
}

// Sends one spark and books the hit for the moment it lands. The hit is booked with the board by
// cell and not tied to the spark, so it comes even if no spark could be shown.
void RainbowChipMixEffect::ThrowSpark(Slot& target) {
  // Runs from 0 to 1 and stops growing at 11 cells. A target 3 across and 4 up is 5 cells away:
  // reach 0.45, flight about 0.92 s, largest scale about 1.15. The longest flight is 1.3 s.
  const double reach = std::min(std::sqrt(SquaredCellDistance(centre, target.Position())) / kLongestThrow, 1.0);
  const double flight = 0.6 + 0.7 * reach;
  SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);
  if (const Ref<Entity> spark =
          SpawnStringEffect::Show(SpawnStringEffectType::RainbowThrow, entity.Position(), flight)) {
    tween::Move(*spark, target.GetChip()->entity.Position(), flight).SetEase(Ease::InOutCubic);
    // It swells as if it rose towards the player, the more the farther it flies.
    spark->SetLocalScale(baseScale);
    // Each half takes `flight / 2`, so the swelling and shrinking end together with the move.
    Sequence(*spark)
        .Append(tween::Scale(*spark, kSparkScale + 1.2 * reach, flight / 2).SetEase(Ease::InCubic))
        .Append(tween::Scale(*spark, kSparkScale, flight / 2));
  }
  BoardManager::main->DelaySlotCrush(flight, {.x = target.x,
                                              .y = target.y,
                                              .radius = true,
                                              .scoreType = ScoreType::ChipCrushByItemBlock,
                                              .fromCrushId = targetId,
                                              .doPaintJelly = paintsJelly});
  SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, false, flight);
}

// Turns the plain pieces of the colour into bombs one by one, then sets off the whole list one by
// one.
Routine RainbowBombMixEffect::MixEffect() {
  co_await Open();
  ShowRainbow();
  SetDropLock(true);
  StartHum();

  const std::vector<Ref<Slot>> targets = FindTargets(true);
  // Taken before the first conversion, so the bombs already on the board come first in the list
  // and the new ones are added exactly once.
  std::vector<Ref<Slot>> bombs = FindBombs();
  for (const Ref<Slot>& target : targets) {
    const Chip* chip = LivePiece(target);
    if (chip == nullptr || chip->chipType != ChipType::SimpleChip) continue;
    Powerup kind = targetBomb;
    // For a line bomb the direction is drawn anew for each piece, whichever of the two
    // `targetBomb` names.
    if (kind != Powerup::SimpleBomb) kind = Random::Range(0, 2) == 1 ? Powerup::ColorVBomb : Powerup::ColorHBomb;
    BoardManager::main->AddPowerup(target->x, target->y, kind);
    bombs.push_back(target);
    SoundSFX::PlayCap(SFXIndex::Fusion);
    co_await Seconds(kBeat);
  }
  co_await Seconds(0.3);

  GameMain::main->EventCounter();
  for (const Ref<Slot>& bomb : bombs) {
    // A bomb that an earlier one has already set off returns false and costs no beat, so chains
    // leave no gaps in the rhythm.
    if (SetOff(bomb)) co_await Seconds(kBeat);
  }
  co_await Seconds(kBeat);
  End();
}

// Goes by the kind of bomb and not by its colour; for a line bomb both directions count.
std::vector<Ref<Slot>> RainbowBombMixEffect::FindBombs() const {
  std::vector<Ref<Slot>> slots = BoardManager::main->AllSlots();
  std::erase_if(slots, [this](const Ref<Slot>& slot) {
    const Chip* chip = LivePiece(slot);
    if (chip == nullptr) return true;
    if (targetBomb == Powerup::SimpleBomb) return chip->chipType != ChipType::SimpleBomb;
    return chip->chipType != ChipType::HBomb && chip->chipType != ChipType::VBomb;
  });
  return slots;
}

// Does by hand what a hit on the cell does here: jelly, then block, then piece. The piece is
// fetched again after `BlockCrush`, and may be gone by then.
bool RainbowBombMixEffect::SetOff(Slot* slot) const {
  if (LivePiece(slot) == nullptr) return false;
  if (paintsJelly) slot->PaintJelly();
  if (slot->block) slot->block->BlockCrush(kNoColor, kNoColor);
  if (Chip* chip = slot->GetChip()) chip->DestroyChip();
  return true;
}

// The first block is shown before `Open` and lives 3.45 s, so it still stands for up to 0.95 s
// after the burst begins.
Routine RainbowRainbowMixEffect::MixEffect() {
  constexpr Vec2 kMakeOffset{-1, 21};
  const Ref<Entity> make =
      SpawnStringBlock::Show(SpawnStringBlockType::RainbowRainbowMixMake, entity.Position() + kMakeOffset, 3.45);
  if (make) make->SetLocalScale(baseScale);
  co_await Open();
  SetDropLock(true);
  SoundSFX::Play(SFXIndex::RainbowRainbowBombMix);
  co_await Seconds(2.5);
  ShowBurst();
  co_await Wave(false);
  Finish();
}

Routine RainbowRainbowMixEffect::RoundCrushMixEffect() {
  co_await Open();
  SetDropLock(true);
  ShowBurst();
  co_await Wave(false);
  blast::HitUnderPiece(centre);
  Finish();
}

// Has no burst, only a shaking camera, and is the one caller that lets `Wave` spew from the
// blocks.
Routine RainbowRainbowMixEffect::BoosterKingCandyEffect() {
  co_await Open();
  SetDropLock(true);
  blast::ShakeCamera(1.3, 20);
  co_await Wave(true);
  Finish();
}

void RainbowRainbowMixEffect::ShowBurst() {
  const Ref<Entity> burst =
      SpawnStringEffect::Show(SpawnStringEffectType::RainbowRainbowMixRemove, entity.Position(), 1.9);
  if (burst) burst->SetLocalScale(baseScale);
}

// Hits every cell within `radius` that was not hit before, then widens the circle. Radius 1 takes
// the centre and its four neighbours; radius 2 adds the diagonals (1 + 1 <= 4) and the cells two
// away in a straight line.
Routine RainbowRainbowMixEffect::Wave(bool spewFactories) {
  co_await Seconds(kWaveDelay);
  Grid<bool> reached;
  for (int radius = 1; radius <= kWaveReach; ++radius) {
    bool grew = false;
    for (const BoardPosition cell : kBoardCells) {
      if (reached[cell] || SquaredCellDistance(centre, cell) > radius * radius) continue;
      const Ref<Slot> slot = BoardManager::main->GetSlot(cell);
      if (!slot) continue;
      // Only cells with a slot count as growth, so rings that lie wholly off the board pass
      // without a wait.
      reached[cell] = grew = true;
      blast::Hit(cell, {.colorId = id, .paintsJelly = paintsJelly});
      if (slot->block) slot->block->CrushByForce();
      // The block is tested again because `CrushByForce` may have removed it.
      if (spewFactories && slot->block) slot->block->SpewCandyByBooster(Match3::BoosterType::CandyPack);
    }
    if (grew) co_await Seconds(kBeat);
  }
}
