/*
 * Plays a candy's entry into the pocket and sends it to its counter. GoalIn picks the entry effect
 * from the rolling direction, spawns a separate candy for the flight, and times the arrival sound
 * and effect by the computed flight time.
 */
#include "board/obstacles/pocket.h"

#include "core/audio/sound_sfx.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "pieces/spawn/spawn_string_game_playing.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"

namespace {

constexpr double kEntryTime = 1.667;
constexpr double kThrowDelay = 0.1;
constexpr double kArrivalSoundLead = 0.15;
constexpr double kArrivalTime = 0.8;

/// The effects are named for the side that the candy comes from.
std::optional<SpawnStringEffectType> EntryEffect(Side direction) {
  // A candy rolling right enters from the left, hence PocketGoalInLeft. For a side that is not
  // straight there is no effect, and GoalIn then does nothing.
  switch (direction) {
    case Side::Top: return SpawnStringEffectType::PocketGoalInBottom;
    case Side::Bottom: return SpawnStringEffectType::PocketGoalInTop;
    case Side::Right: return SpawnStringEffectType::PocketGoalInLeft;
    case Side::Left: return SpawnStringEffectType::PocketGoalInRight;
    default: return {};
  }
}

}  // namespace

void Pocket::GoalIn(Side direction) {
  const std::optional<SpawnStringEffectType> entry = EntryEffect(direction);
  if (!entry) return;
  SpawnStringEffect::Show(*entry, entity.Position(), kEntryTime);
  SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);

  const Ref<Entity> candy = SpawnStringGamePlaying::Spawn(SpawnStringGamePlayingType::PocketCollect, entity.Position());
  const Vec2 counter = Match3GameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::PocketCandy);
  const double flightTime = GameMain::CalculateThrowingTime(entity.Position(), counter);
  // For a flight of 1 second the sound starts at 0.85.
  SoundSFX::PlayCapDelay(this, flightTime - kArrivalSoundLead, SFXIndex::PocketballReachedTarget);
  GameMain::main->PrevThrowCollectItem(CollectBlockType::PocketCandy);
  GameMain::main->ThrowCollectItem(*candy, CollectBlockType::PocketCandy, kThrowDelay);
  // The counter's position is captured by value, because GoalIn has returned before the delay
  // ends.
  tween::Delay(*this, flightTime, [counter] {
    SpawnStringEffect::Show(SpawnStringEffectType::PocketCollectFinish, counter, kArrivalTime);
  });
}
