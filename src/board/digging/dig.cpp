/*
 * Wears rubble down hit by hit and plays out what it hides when the last hit lands. BlockCrush
 * lowers the level, gives sound and animation, and starts Break at zero. Break sends a find to its
 * goal, fires a blast or throws extra moves, depending on the block's family, then leaves the cell
 * and destroys the entity after a pause. Both blasts reach their cells through SlotClushDig, which
 * works out the direction of travel.
 */
#include "board/digging/dig.h"

#include "board/board_manager.h"
#include "core/audio/sound_sfx.h"
#include "engine/motion/animator.h"
#include "pieces/blast.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "pieces/spawn/spawn_string_game_playing.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"

namespace {

using enum IBlockType;
using enum SpawnStringGamePlayingType;

constexpr double kFindShowTime = 0.5;
constexpr double kDebrisTime = 2;
constexpr int kExtraMoves = 5;
constexpr int kBlastColor = 0;

struct Find {
  IBlockType weakest;
  SpawnStringGamePlayingType item;
  CollectBlockType goal;
};

constexpr auto kFinds = std::to_array<Find>({
    {Digging_HP1_Collect, EffectDiggingCollect, CollectBlockType::DiggingCandy},
    {Digging_HP1_Treasure_G1, EffectDiggingCollectTreasureG1, CollectBlockType::DiggingTreasure_G1},
    {Digging_HP1_Treasure_G2, EffectDiggingCollectTreasureG2, CollectBlockType::DiggingTreasure_G2},
    {Digging_HP1_Treasure_G3, EffectDiggingCollectTreasureG3, CollectBlockType::DiggingTreasure_G3},
});

// clang-format off
constexpr auto kAreaBlast = std::to_array<BoardPosition>({
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}});
// clang-format on

Routine Unearth(Find find, Vec2 position) {
  // The find is claimed only when it takes off, and the last move must not be over before that.
  const BusyHold hold(&GameMain::matching);
  const Ref<Entity> item = SpawnStringGamePlaying::Spawn(find.item, position);
  co_await Seconds(kFindShowTime);
  GameMain::main->PrevThrowCollectItem(find.goal);
  GameMain::main->ThrowCollectItem(*item, find.goal);
}

}  // namespace

void Dig::Initialize() {
  OccupyCell();
  changeAnimator = entity.Get<Animator>();
}

void Dig::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  // Break runs over many frames. Without the `destroying` check, a hit in that time would push
  // `level` below zero and start a second Break.
  if (destroying || !TakeHitOncePerEvent()) return;
  --level;
  PlayCrushSound(blockType);
  changeAnimator->SetTrigger("SetLevelDown");
  if (level > 0) return;
  destroying = true;
  StartRoutine(Break());
}

void Dig::PlayCrushSound(IBlockType type) const {
  // Relies on BlockCrush having lowered `level` already: 0 is the last hit, and 2 is the first hit
  // on a block that began with 3.
  if (level == 0) {
    SoundSFX::PlayCap(SFXIndex::DigLastBlock);
  } else {
    SoundSFX::PlayCap(level == 2 && type == Digging_HP3_Bomb2 ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
  }
}

Routine Dig::Break() {
  // `blockType` stays the same as the level falls, so a three-hit kind is matched here through its
  // family's one-hit entry.
  const auto* find = std::ranges::find_if(kFinds, [this](const Find& each) { return Is(each.weakest); });
  if (find != kFinds.end()) {
    // Awaited, so the block keeps its cell for the half second in which the find is shown. The
    // blasts below do not wait.
    co_await Unearth(*find, entity.Position());
  } else if (Is(Digging_HP1_Bomb1)) {
    BlastArea();
  } else if (Is(Digging_HP1_Bomb3)) {
    BlastColumn();
  } else if (Is(Digging_HP1_Bomb2)) {
    Match3GameUI::Instance()->ThrowPurchasedItemEffectForDigging(SpawnStringEffectType::SuccessBuyMove, kExtraMoves,
                                                                 slot->entity.Position());
  }
  LeaveCell();
  co_await Seconds(kDebrisTime);
  entity.Destroy();
}

void Dig::BlastArea() const {
  SpawnStringEffect::Show(SpawnStringEffectType::BombCrushRed, entity.Position(), 1);
  SpawnStringEffect::Show(SpawnStringEffectType::SmallCandyBombMixRemoveRed, entity.Position(), 1);
  // Read once before the loop, because the blast includes this cell, and painting it midway could
  // change what the remaining cells receive.
  const bool isPaintJelly = slot->IsPaintedJelly;
  for (const BoardPosition offset : kAreaBlast) {
    SlotClushDig(slot->x + offset.x, slot->y + offset.y, kBlastColor, isPaintJelly);
  }
}

void Dig::BlastColumn() const {
  SpawnStringEffect::Show(SpawnStringEffectType::VBombCrushRed, entity.Position(), 1.2);
  const bool isPaintJelly = slot->IsPaintedJelly;
  // Works outwards in pairs, upper cell first. From row 0, `kBoardHeight - 1` steps just reach the
  // top row. The block's own cell is not part of the loop.
  for (int steps = 1; steps < kBoardHeight; ++steps) {
    SlotClushDig(slot->x, slot->y + steps, kBlastColor, isPaintJelly);
    SlotClushDig(slot->x, slot->y - steps, kBlastColor, isPaintJelly);
  }
  blast::HitUnderPiece(slot->Position());
}

void Dig::SlotClushDig(int x, int y, int id, bool isPaintJelly) const {
  blast::Hit({x, y}, {.colorId = id, .paintsJelly = isPaintJelly}, FindRollingDirection(x - slot->x, y - slot->y));
}

Side Dig::FindRollingDirection(int x, int y) {
  if (x == 0 && y == 0) return Side::Null;
  // The longer axis wins: (2, 0) gives Right and (0, -2) gives Bottom. At (-1, 1) the axes tie,
  // and the draw picks Left or Top.
  const bool sideways = std::abs(x) == std::abs(y) ? Random::Range(0, 2) == 0 : std::abs(x) > std::abs(y);
  if (sideways) return x > 0 ? Side::Right : Side::Left;
  return y > 0 ? Side::Top : Side::Bottom;
}
