/*
 * Takes off a yarn's button level by level, then unravels the threads. When hits bring the level
 * to 0, four routines walk from the cell along the straight sides, cut the threads on both sides
 * of each border and destroy cells left without any. A walk ends at a yarn that still has a
 * button, or where no yarn follows; a button left there without threads comes off whole.
 */
#include "board/obstacles/yarn.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/board_manager.h"
#include "core/audio/sound_sfx.h"
#include "pieces/spawn/content_assistant.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

using Effect = SpawnStringEffectType;

constexpr double kLevelDownTime = 1;
constexpr double kComingOffTime = 1.5;
constexpr double kLooseningTime = 0.5;
constexpr double kFarButtonTime = 0.2;
constexpr double kHalfCellTime = 0.1;
constexpr double kShredsTime = 2;

Entity& AddPart(Entity& yarn, std::string_view templateName, Vec2 place) {
  Entity& part = *ContentAssistant::main->GetItem(templateName);
  part.SetParent(&yarn, false);
  return part.SetLocalPosition(place);
}

}  // namespace

void Yarn::CreateYarn(Side side) {
  if (HasThread(side)) return;
  dicYarnImg[side] = AddPart(entity, "YarnImg", BoardManager::SideStep(side) / 4.0)
                         .SetLocalRotation(Utils::SideOffsetY(side) != 0 ? 270 : 0);
}

void Yarn::CreateClothButton(int level) {
  if (level < 1 || level > kMostButtonLevels) return;
  RemoveButton();
  clothButtonLevel = level;
  button = AddPart(entity, fmt::format("ribbon_0{}_before", level), {});
}

void Yarn::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  // At 0 the button is already coming off, or the cell has none.
  if (clothButtonLevel < 1) return;
  --clothButtonLevel;
  // The last hit's show would end by putting back the level that this one takes.
  hitShow.Stop();
  RemoveButton();
  hitShow = StartRoutine(ProcessCrushClothButton());
}

Routine Yarn::ProcessCrushClothButton() {
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreak);
  if (clothButtonLevel > 0) {
    // The effect is picked by the level that is left. A hit on level 3 leaves 2, and a second
    // later CreateClothButton clears the effect and puts up ribbon_02_before.
    standIn.Show(SpawnStringEffect::Nth(Effect::RemoveClothButtonHP1, clothButtonLevel), entity);
    co_await Seconds(kLevelDownTime);
    CreateClothButton(clothButtonLevel);
    co_return;
  }

  const BusyHold busy(&GameMain::matching);
  ShowButtonComingOff(Effect::RemoveClothButtonHP1);
  co_await Seconds(kLooseningTime);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  // The walks run on the board and not on this yarn, because they go on after this yarn is
  // destroyed.
  for (const Side side : Utils::straightSides) BoardManager::main->StartRoutine(ProcessRemoveYarnPath(this, side));
}

Routine Yarn::ProcessRemoveYarnPath(Ref<Yarn> yarn, Side side) {
  const BusyHold busy(&GameMain::matching);
  while (yarn && yarn->clothButtonLevel == 0) {
    // Read before the cut, which clears the link. A cell takes two waits of 0.1, so three cells
    // take 0.6 seconds.
    const Ref<Yarn> next = yarn->dicYarn[side];
    co_await Seconds(kHalfCellTime);
    if (yarn) yarn->CutThread(side);
    co_await Seconds(kHalfCellTime);
    if (next) next->CutThread(Utils::MirrorSide(side));
    // Where two threads cross, the cell stays for the other.
    if (yarn && !yarn->HasAnyThread()) yarn->DestroyBlock();
    yarn = next;
  }
  if (yarn && !yarn->HasAnyThread()) yarn->StartRoutine(yarn->ProcessCrushClothButtonAllLevel());
}

Routine Yarn::ProcessCrushClothButtonAllLevel() {
  constexpr std::array kEffects{Effect::RemoveClothButtonHP1, Effect::RemoveClothButtonHP2Finish,
                                Effect::RemoveClothButtonHP3Finish};
  const BusyHold busy(&GameMain::matching);
  // An unfinished show of an earlier hit would otherwise put a button back.
  hitShow.Stop();
  RemoveButton();
  // Picked before the level is cleared: level 3 takes index 2, RemoveClothButtonHP3Finish. Once
  // the level is 0, BlockCrush ignores further hits.
  ShowButtonComingOff(kEffects.at(static_cast<std::size_t>(clothButtonLevel - 1)));
  clothButtonLevel = 0;

  co_await Seconds(kLooseningTime);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  co_await Seconds(kFarButtonTime);
  DestroyBlock();
}

void Yarn::RemoveButton() {
  standIn.Clear();
  if (button) button->Destroy();
  button = nullptr;
}

void Yarn::ShowButtonComingOff(Effect effect) const {
  SpawnStringEffect::Show(effect, entity.Position(), kComingOffTime);
}

void Yarn::CutThread(Side side) {
  dicYarn[side] = nullptr;
  const Ref<Entity> thread = std::exchange(dicYarnImg[side], nullptr);
  if (!thread) return;
  SpawnStringEffect::Show(Effect::RemoveYarn, thread->Position(), kShredsTime);
  SoundSFX::PlayCap(SFXIndex::YarnBreak);
  thread->Destroy();
}

bool Yarn::HasAnyThread() const {
  return std::ranges::any_of(Utils::straightSides, [this](Side side) { return HasThread(side); });
}

void Yarn::DestroyBlock() {
  // Several walks can find the same cell without threads, and only the first may remove it.
  if (!destroying) Vanish();
}
