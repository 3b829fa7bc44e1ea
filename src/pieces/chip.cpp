/*
 * Takes a piece from its spawn, through its hits and goal count, back to its pool. `DestroyChip`
 * decides whether the obstacle or the piece takes a hit; `TakeHit` then counts the piece and
 * starts the virtual `DestroyChipFunction`, while `HideChip` skips the effect. These paths share
 * `destroying`, which must be set before anything else happens so that a piece is counted and
 * removed once. `OnDespawned` undoes the links and counters that the piece still holds.
 */
#include "pieces/chip.h"

#include <utility>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/sound_sfx.h"
#include "engine/base/hasher.h"
#include "engine/draw/renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/spawn_pool.h"
#include "play/game_main.h"

namespace {

constexpr std::array kPotentials{1, 7, 12, 5};
// A little less than its flight, so that the piece is gone before it covers the new special.
constexpr double kFlyInLife = 0.175;

}  // namespace

void Chip::Awake() {
  animator = entity.GetInChildren<Animator>(true);
  renderers = entity.GetAllInChildren<Renderer>(true);
}

void Chip::OnSpawned() {
  CrushAction = nullptr;
  movementID = 0;
  velocity = 1;
  collectDelayTime = 0;
  canMove = true;
  destroying = false;
  isMuteki = false;
  isCandyMix = false;
  isCombineBomb = false;
  isCollected = false;
  isPlayingClickAnimation = false;
  isLockOnCrowMove = false;
  targetAttakMagicCrow = nullptr;
  entity.SetLocalScale(1);
  SetVisible(true);
  // A new piece counts as falling until `RunDrop` finds it at rest, which holds
  // `GameMain::gravity` above zero meanwhile.
  SetFalling(true);
}

void Chip::OnDespawned() {
  // Runs before `ParentRemove`, so the callback can still find the piece's cell if it has one. The
  // field is emptied first, so the callback runs once.
  std::exchange(CrushAction, nullptr)();
  SetIsMatching(false);
  SetFalling(false);
  ParentRemove();
  makeObject = nullptr;
  // The list is moved out first, so nothing that happens during the loop can change what it walks
  // over.
  for (const Ref<Entity>& prop : std::exchange(props, {})) {
    if (prop) SpawnPool::Despawn(*prop);
  }
}

void Chip::OnDestroy() {
  SetIsMatching(false);
  SetFalling(false);
}

void Chip::HashState(Hasher& hasher) const {
  hasher.Add(static_cast<int>(chipType));
  hasher.Add(id);
  hasher.Add(destroying);
  hasher.Add(velocity);
}

Slot* Chip::GetSlot() const {
  const SlotForChip* holder = parentSlot.Get();
  return holder != nullptr ? holder->slot.Get() : nullptr;
}

void Chip::ParentRemove() {
  SlotForChip* holder = std::exchange(parentSlot, nullptr).Get();
  // The cell is emptied only if it still names this piece; a holder that already has another piece
  // keeps it.
  if (holder != nullptr && holder->chip.Get() == this) holder->slot->SetChip(nullptr);
}

int Chip::GetPotential(int index) {
  // Index 1 gives 7; an index outside the table gives 0.
  return index >= 0 && index < std::ssize(kPotentials) ? kPotentials[static_cast<std::size_t>(index)] : 0;
}

void Chip::SetIsMatching(bool value) {
  // The counter moves only when the value changes, so repeated calls do not count the piece twice.
  if (std::exchange(isMatching, value) == value) return;
  if (GameMain* game = GameMain::main.Get()) game->matching = std::max(0, game->matching + (value ? 1 : -1));
}

void Chip::SetMutekiTime(double sec) {
  isMuteki = true;
  mutekiTimeLeft = sec;
}

void Chip::SetVisible(bool visible) {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->SetEnabled(visible);
  }
}

void Chip::DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush) {
  const Slot* slot = GetSlot();
  if (!destroyable || destroying || slot == nullptr) return;
  // An obstacle that is already being destroyed no longer shields the piece.
  if (!ignoreBlockCrush && slot->block && !slot->block->destroying) {
    slot->block->BlockCrush(fromCrushId, kNoColor);
    return;
  }
  TakeHit(fromCrushId, crushDir);
}

void Chip::TakeHit(int /*fromCrushId*/, Side /*crushDir*/) {
  destroying = true;
  // Brings the renderers back and returns the make object, so the effect does not start on a
  // hidden piece.
  EndEntrance();
  CommonCrush(true);
  StartRoutine(DestroyChipFunction());
  SoundSFX::PlayCap(SFXIndex::BlockRemove);
}

Routine Chip::DestroyChipFunction() {
  Despawn();
  // With no wait in the body, this is what makes the function a coroutine.
  co_return;
}

void Chip::CommonCrush(bool enableCollect) {
  GameMain* game = GameMain::main.Get();
  if (!enableCollect || id < 0 || game == nullptr || !game->IdNeedCollected(id)) return;
  game->DecreaseCollectCandy(entity.Position(), id, collectDelayTime);
  isCollected = true;
}

void Chip::HideChip(bool enableCollect) {
  if (destroying) return;
  destroying = true;
  CommonCrush(enableCollect);
  Despawn();
}

void Chip::CombineBomb(int toX, int toY) {
  isCombineBomb = true;
  // Leaves the cell at once, which frees it and also makes `DestroyChip` ignore the piece in
  // flight. `isCombineBomb` keeps `RunDrop` from pulling against the tween.
  ParentRemove();
  tween::Move(entity, BoardManager::main->GetSlotPosition(toX, toY), combineBombDuration);
  StartRoutine(FlyIn());
}

Routine Chip::FlyIn() {
  co_await Seconds(kFlyInLife);
  HideChip(true);
}

Ref<Entity> Chip::Keep(Entity* prop) {
  if (prop != nullptr) props.emplace_back(prop);
  return prop;
}

void Chip::Release(const Entity* prop) {
  std::erase_if(props, [prop](const Ref<Entity>& kept) { return kept.Get() == prop; });
}

void Chip::Return(Entity* prop) {
  if (prop == nullptr) return;
  // Untied first, or `OnDespawned` would despawn the object a second time.
  Release(prop);
  SpawnPool::Despawn(*prop);
}

void Chip::Despawn() { SpawnPool::Despawn(entity); }
