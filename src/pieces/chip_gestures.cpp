// What a piece shows the player: its entrance, its answer to a tap and the hint.

#include "board/cells/slot_for_chip.h"
#include "core/popup/popup_system.h"
#include "engine/motion/animator.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/chip.h"
#include "play/game_main.h"

namespace {

constexpr double kClickTime = 0.5;
constexpr double kHintScale = 1.3;
constexpr double kHintAngle = 15;

}  // namespace

void Chip::Swap(Side side) {
  if (!parentSlot || !AnimationAssistant::main) return;
  if (const Slot* neighbour = (*parentSlot)[side]) {
    AnimationAssistant::main->SwapTwoItem(this, neighbour->GetChip(), side);
  }
}

void Chip::OnClick() {
  GameMain* game = GameMain::main.Get();
  // The flag drops further taps until the delay below clears it after 0.5 s.
  if (!animator || isPlayingClickAnimation || game == nullptr) return;
  if (Popup::PopupSystem::Instance().IsShowingPopup()) return;

  animator->SetTrigger("setClick");
  isPlayingClickAnimation = true;
  // A tap restarts the hint's clock, but gives no reason to look for moves again.
  game->EventCounter();
  ++game->shuffleOrder;
  ++game->tapCount;
  tween::Delay(*this, kClickTime, [this] { isPlayingClickAnimation = false; });
}

void Chip::LookAtMe(int eventCount) {
  // The old watch goes first: it compares with an older event count and would cut the new hint
  // short.
  hintWatch.Stop();
  EndHint();
  // The steps add up to 0.3 + 0.1 + 8 × 0.2 + 0.1 + 0.3 = 2.4 s.
  hint = Sequence(entity)
             .Append(tween::Scale(entity, kHintScale, 0.3))
             .Append(tween::Rotate(entity, -kHintAngle, 0.1))
             .Append(tween::Rotate(entity, kHintAngle, 0.2).SetLoops(8, LoopType::Yoyo))
             .Append(tween::Rotate(entity, 0, 0.1))
             .Append(tween::Scale(entity, baseScale, 0.3));
  hintWatch = StartRoutine(WatchHint(eventCount));
}

Routine Chip::WatchHint(int eventCount) {
  while (hint.IsActive() && GameMain::main && GameMain::main->eventCount == eventCount) co_await NextFrame();
  EndHint();
}

void Chip::EndHint() {
  // Without a running hint the scale is left alone, since a falling piece has `dropScale`.
  if (!hint.IsActive()) return;
  hint.Kill();
  entity.SetLocalScale(baseScale).SetLocalRotation(0);
}

void Chip::ShowCreateEffect() { entity.SetLocalScale(baseScale); }

void Chip::ShowMakeObject(Entity* make, Entrance entrance) {
  // An entrance still under way is ended first, so its make object goes back before the field is
  // overwritten.
  EndEntrance();
  // The qualified name bypasses overrides, so one that calls `ShowMakeObject` is not entered again
  // from here.
  Chip::ShowCreateEffect();
  SetVisible(false);
  makeObject = Keep(make);
  if (make != nullptr) {
    make->SetParent(&entity, false);
    make->SetLocalPosition({}).SetLocalScale(entrance.scale);
  }
  entranceRoutine = StartRoutine(PlayEntrance(entrance));
}

Routine Chip::PlayEntrance(Entrance entrance) {
  if (entrance.holds > 0) {
    // While `canMove` is off the piece neither falls nor matches; during `rests` it may do both,
    // though still hidden. With `holds` 0.3 and `rests` 0.2 it moves from 0.3 s and shows at 0.5
    // s.
    canMove = false;
    co_await Seconds(entrance.holds);
    canMove = true;
  }
  co_await Seconds(entrance.rests);
  EndEntrance();
}

void Chip::EndEntrance() {
  // Reached from the routine's own end, from a hit and from a new entrance; without a running
  // entrance it must not touch the renderers.
  if (!entranceRoutine.IsRunning()) return;
  entranceRoutine.Stop();
  Return(std::exchange(makeObject, nullptr));
  SetVisible(true);
}
