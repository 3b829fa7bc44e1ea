// How a piece travels to its holder, and when it counts as settled. This runs for every piece on every frame.

#include "board/cells/slot_for_chip.h"
#include "board/cells/slot_gravity.h"
#include "core/audio/sound_sfx.h"
#include "engine/motion/animator.h"
#include "pieces/chip.h"
#include "play/game_main.h"

namespace {

constexpr double kArrived = 1e-10;  // A squared distance.
// A piece this close to its holder creeps the rest of the way without counting as falling.
constexpr double kCreepDistance = 0.1;
constexpr double kStartVelocity = 2;

bool IsAt(const Entity& piece, const SlotForChip& holder) {
  return SquaredDistance(piece.Position(), holder.entity.Position()) < kArrived;
}

bool IsAboutToBeFilled(const Slot* cell) {
  return cell != nullptr && cell->gravity && !cell->GetShadow() && !cell->GetChip();
}

}  // namespace

void Chip::Update() {
  RunDrop();
  if (isMuteki) RunMuteki();
}

void Chip::RunDrop() {
  const GameMain* game = GameMain::main.Get();
  if (destroying || isCombineBomb || !canMove || game == nullptr) return;
  // A road level is not yet playing during its first pass, which waits for the pieces to land.
  const bool isRunning = game->isPlaying || game->isGameResult || game->isFirstBoardSetting;
  if (!isRunning || game->doingStartCameraTween || !game->CanIGravity()) return;

  const SlotForChip* holder = parentSlot.Get();
  if (holder != nullptr && !IsAt(entity, *holder)) {
    Fall();
    return;
  }
  velocity = 0;
  if (!move) return;
  SetFalling(false);
  entity.SetLocalScale(baseScale);
  OnLanded();
  SoundSFX::PlayCap(SFXIndex::BlockDrop);
}

void Chip::Fall() {
  const Vec2 lastPosition = entity.Position();
  Vec2 target = parentSlot->entity.Position();
  if (!move && SquaredDistance(lastPosition, target) > kCreepDistance * kCreepDistance) {
    SetFalling(true);
    velocity = kStartVelocity;
    entity.SetLocalScale(dropScale);
  }
  velocity = std::min(velocity + acceleration * Time::Delta(), velocityLimit);
  const double step = velocity * Time::Delta();

  Vec2 position = lastPosition;
  if (std::abs(position.x - target.x) < step) position.x = target.x;
  if (std::abs(position.y - target.y) < step) position.y = target.y;

  if (position == target) {
    entity.SetPosition(target);
    if (SlotGravity* gravity = parentSlot->slot->slotGravity.Get()) gravity->GravityReaction();
    if (!parentSlot || IsAt(entity, *parentSlot)) return;
    // Handed on: the fall continues from where it was, without a stop.
    target = parentSlot->entity.Position();
    position = lastPosition;
  }

  // Rounding in the cells' transforms must not turn a straight fall into a diagonal one.
  const auto heading = [](double gap) { return gap * gap < kArrived ? 0.0 : std::copysign(1.0, gap); };
  entity.SetPosition(position + Normalized({heading(target.x - position.x), heading(target.y - position.y)}) * step);
}

void Chip::SetFalling(bool falling) {
  if (move == falling) return;
  move = falling;
  if (GameMain* game = GameMain::main.Get()) game->gravity = std::max(0, game->gravity + (falling ? 1 : -1));
}

void Chip::OnLanded() {
  if (animator) animator->SetTrigger("setBounce");
}

void Chip::RunMuteki() {
  const GameMain* game = GameMain::main.Get();
  if (mutekiTimeLeft > 0 && game != nullptr && !game->CanIMatch()) {
    mutekiTimeLeft -= Time::Delta();
  } else {
    isMuteki = false;
  }
}

bool Chip::IsMatchable() const {
  const GameMain* game = GameMain::main.Get();
  if (id < 0 || destroying || isCombineBomb || !canMove || game == nullptr) return false;
  if (game->gravity == 0) return true;

  const SlotForChip* holder = parentSlot.Get();
  if (holder == nullptr || move || velocity != 0 || !IsAt(entity, *holder)) return false;
  return std::ranges::none_of(Utils::straightSides, [&](Side side) { return IsAboutToBeFilled((*holder)[side]); });
}
