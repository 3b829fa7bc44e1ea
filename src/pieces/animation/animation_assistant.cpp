/*
 * Plays the player's swap and settles its outcome, and offers moves that take no turn: the instant
 * trade, the wobble and the teleport. `SwapTwoItem` passes `CanSwap`, then its routine starts the
 * turn and waits for `PlaySwap`, which drives a `SwapPair` frame by frame. Pieces can vanish
 * between frames, so the routines check them again after waiting and before they touch the board.
 */
#include "pieces/animation/animation_assistant.h"

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/model/map_data.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/sound_sfx.h"
#include "core/popup/popup_system.h"
#include "pieces/animation/lightning.h"
#include "pieces/mixes/bomb_mix_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kSwerve = 0.2;
constexpr double kShakeAngle = 10;
constexpr double kTeleportSpeed = 10;  // Scale a second.
constexpr double kTeleportStartScale = 0.2;
constexpr int kTeleportBends = 5;

// False for null, for a piece that is in no cell and for one whose cell has an obstacle, so
// callers may pass whatever the input found.
bool IsFree(const Chip* chip) {
  const Slot* slot = chip != nullptr ? chip->GetSlot() : nullptr;
  return slot != nullptr && !slot->block;
}

bool IsSwappable(const Chip* chip) {
  return IsFree(chip) && chip->chipType != ChipType::MouseChip && !chip->GetSlot()->IsControlLock;
}

void StampMovement(Chip& a, Chip& b) { a.movementID = b.movementID = GameMain::main->GetMovementID(); }

void TradeCells(Chip& a, Chip& b) {
  // The first cell is kept before `SetChip` moves `a` away, because `a.parentSlot` can't be relied
  // on to name it afterwards.
  SlotForChip& holderA = *a.parentSlot;
  b.parentSlot->SetChip(&a);
  holderA.SetChip(&b);
}

// The two pieces of a swap and the cells they came from. Either piece may be crushed, and even reused, on the way.
class SwapPair {
 public:
  // Cells and positions are remembered here, since the pieces change cells in `Trade`. Cells with
  // the same x lie in one column, so the pieces swerve sideways along (1, 0); otherwise they
  // swerve along (0, 1).
  SwapPair(Chip& a, Chip& b)
      : a(a),
        b(b),
        slotA(a.parentSlot),
        slotB(b.parentSlot),
        posA(slotA->entity.Position()),
        posB(slotB->entity.Position()),
        normal(slotA->slot->x == slotB->slot->x ? Vec2{1, 0} : Vec2{0, 1}) {}

  // Before `Trade` piece `a` belongs in `slotA`, and after it in `slotB`. A piece that was
  // crushed, or reused in another cell, fails the test.
  bool IsIntact() const { return Holds(traded ? slotB : slotA, a) && Holds(traded ? slotA : slotB, b); }

  // The pieces pass on opposite sides of the line between the cells; `swerve` picks which.
  void Place(double t, double swerve, bool moveB) const {
    // The sine is 0 at the start, about 1 halfway and nearly 0 at the end. With a swerve of 0.2
    // each piece is 0.2 off the line at t = 0.5, on opposite sides.
    const Vec2 aside = normal * swerve * std::sin(t * 3.14);
    a->entity.SetPosition(Lerp(posA, posB, t) + aside);
    if (moveB) b->entity.SetPosition(Lerp(posB, posA, t) - aside);
  }

  // The flag flips with the cells, so a second call undoes the first and `IsIntact` stays right in
  // both states.
  void Trade() {
    TradeCells(*a, *b);
    traded = !traded;
  }

  // Has to be asked after `Trade`, when the cells hold the pieces in their new places. A match at
  // either cell is enough.
  bool MakesMatch() const { return slotA->MatchAnaliz() || slotB->MatchAnaliz(); }

  void Combine(Side swapDirection) const {
    const BombPair pair{a->chipType, b->chipType};
    BombMixEffect::Mixing mixing{slotB, slotA, a->id, b->id, swapDirection};
    // With a rainbow as `a` and colour 3 as `b`, the ids are exchanged so that 3 leads; with the
    // rainbow as `b` they already stand right. For a candy without a rainbow the larger id leads,
    // so 1 and 4 become 4 and 1.
    const bool rainbowA = pair.a == ChipType::RainbowBomb;
    const bool rainbowB = pair.b == ChipType::RainbowBomb;
    const bool candy = pair.a == ChipType::CandyChip || pair.b == ChipType::CandyChip;
    // The colour that matters comes first: the rainbow's partner's, or that of what a candy carries.
    if (rainbowA || rainbowB ? !rainbowB : candy && b->id > a->id) std::swap(mixing.targetId, mixing.subId);
    // Types, ids and cells were copied above, so the mix no longer depends on the pieces once they
    // are hidden.
    a->HideChip(true);
    b->HideChip(true);
    BombMixEffect::Mix(pair, mixing);
  }

 private:
  static bool Holds(const SlotForChip* holder, const Chip* chip) {
    return holder != nullptr && chip != nullptr && holder->chip.Get() == chip && !chip->destroying;
  }

  Ref<Chip> a;
  Ref<Chip> b;
  Ref<SlotForChip> slotA;
  Ref<SlotForChip> slotB;
  Vec2 posA;
  Vec2 posB;
  Vec2 normal;
  bool traded = false;
};

Routine PlaySwap(Ref<Chip> a, Ref<Chip> b, Side swapDirection, double duration, bool forceSwap) {
  GameMain& game = *GameMain::main;
  const bool mix = BombMixEffect::ContainsPair(a->chipType, b->chipType);
  SwapPair pair(*a, *b);
  SoundSFX::Play(SFXIndex::BlockSwap);

  // A piece that loses its partner finds its own way back to its cell.
  double progress = 0;
  // A duration of 0 skips this loop, so there is no division by 0. In a mix only `a` travels, and
  // `b` waits in its cell.
  while (progress < duration) {
    pair.Place(progress / duration, kSwerve, !mix);
    progress += Time::Delta();
    co_await NextFrame();
    if (!pair.IsIntact()) co_return;
  }
  // The loop ends before drawing t = 1, so the final position is set here without a swerve.
  pair.Place(1, 0, !mix);
  StampMovement(*a, *b);

  if (mix) {
    pair.Combine(swapDirection);
    game.TurnEnd();
    co_return;
  }
  pair.Trade();
  // A forced swap stays without the match test being run.
  if (forceSwap || pair.MakesMatch()) {
    if (game.currentTurn == VSTurn::Player) game.TurnEnd();
    co_return;
  }

  SoundSFX::Play(SFXIndex::BlockMismatch);
  // The way back counts the same progress down. With frames of 0.016 and a duration of 0.2 it
  // starts at 0.208, which is 1.04 of the way and is capped at 1. The negative swerve sends each
  // piece back on the other side.
  while (progress > 0) {
    pair.Place(std::min(progress / duration, 1.0), -kSwerve, true);
    progress -= Time::Delta();
    co_await NextFrame();
    if (!pair.IsIntact()) co_return;
  }
  pair.Place(0, 0, true);
  StampMovement(*a, *b);
  // Until here each piece still belonged to the other's cell, which is what `IsIntact` tested on
  // the way back. No `TurnEnd` follows, so the failed swap costs no move.
  pair.Trade();
}

// Runs on the piece, so that it ends if the piece does.
Routine TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target) {
  Entity& piece = chip->entity;
  // At 10 a second a piece of scale 1 is gone after 0.1 seconds. The cap at 0 keeps the last step
  // from turning the scale negative.
  for (double scale = piece.LocalScale().x; scale > 0;) {
    scale -= kTeleportSpeed * Time::Delta();
    piece.SetLocalScale(std::max(scale, 0.0));
    co_await NextFrame();
  }

  Slot* from = chip->GetSlot();
  // The target may have been filled, or the piece crushed, during the shrinking. Then the jump is
  // left out and the piece grows back where it is.
  if (from != nullptr && !chip->destroying && target && !target->GetChip()) {
    const bool colored = chip->id >= 0 && chip->id < std::ssize(Chip::colors);
    const Color color = colored ? Chip::colors[static_cast<std::size_t>(chip->id)] : kWhite;
    Lightning::CreateLightning(kTeleportBends, &from->entity, &target->entity, color)->Remove();
    target->SetChip(chip);
    piece.SetPosition(target->entity.Position());
    co_await NextFrame();
    co_await NextFrame();
  }

  // Clearing the trail after the jump keeps it from drawing a streak between the two cells.
  if (const Ref<TrailRenderer> trail = piece.GetInChildren<TrailRenderer>()) trail->Clear();
  for (double scale = kTeleportStartScale; scale < Chip::baseScale.x;) {
    piece.SetLocalScale(scale);
    scale += kTeleportSpeed * Time::Delta();
    co_await NextFrame();
  }
  // The loop stops below full size, so the exact scale is set at the end.
  piece.SetLocalScale(Chip::baseScale);
}

}  // namespace

void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, Side swapDirection) {
  if (CanSwap(a, b)) swap = StartRoutine(SwapTwoItemRoutine(a, b, swapDirection));
}

bool AnimationAssistant::CanSwap(const Chip* a, const Chip* b) const {
  const GameMain* game = GameMain::main.Get();
  if (game == nullptr || !game->isPlaying || Swaping() || a == b || !IsSwappable(a) || !IsSwappable(b)) return false;
  if (!BoardManager::main || !BoardManager::main->boardData || !MapData::main) return false;
  return game->CanIAnimate() && game->MoveCount() > 0 && !Popup::PopupSystem::Instance().IsShowingPopup();
}

Routine AnimationAssistant::SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, Side swapDirection) {
  // Lives in the routine's frame, so the hold lasts through the whole swap and ends with it, also
  // when a piece was lost on the way.
  const BusyHold hold(&GameMain::animate);
  GameMain::main->EventCounter();
  GameMain::main->TurnStart();
  co_await PlaySwap(a, b, swapDirection, swapDuration, forceSwap);
  GameMain::main->firstChipGeneration = false;
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
  // Asks less than a player's swap does: mouse pieces and cells under a control lock can be traded
  // here.
  if (a == b || !IsFree(a) || !IsFree(b)) return;
  StampMovement(*a, *b);
  TradeCells(*a, *b);
}

void AnimationAssistant::ShakeChip(Chip* chip) {
  // The input asks on every frame of a refused drag.
  if (chip == nullptr || chip->wobble.IsActive()) return;
  Entity& piece = chip->entity;
  // Swings to -10 degrees, then runs seven legs between -10 and 10. The odd number ends at 10,
  // from where the last step returns to 0. In all it takes 0.05 + 7 * 0.06 + 0.05 = 0.52 seconds.
  chip->wobble = Sequence(piece)
                     .Append(tween::Rotate(piece, -kShakeAngle, 0.05))
                     .Append(tween::Rotate(piece, kShakeAngle, 0.06).SetLoops(7, LoopType::Yoyo))
                     .Append(tween::Rotate(piece, 0, 0.05));
}

void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
  if (chip == nullptr || !chip->parentSlot) return;
  // Two teleports at once would both write the scale, so the earlier one is stopped. The new one
  // shrinks on from whatever size the piece has then.
  chip->teleport.Stop();
  chip->teleport = chip->StartRoutine(TeleportChipRoutine(chip, target));
}
