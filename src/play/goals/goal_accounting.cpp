/*
 * Keeps the level's goals in two tallies, one for units not yet claimed and one for units still to
 * land. `SetUpGoals` fills both from the map. A piece that goes off is checked against the
 * unclaimed tally, claims its unit, and flies to its icon through `ThrowCollectItem`. `LandAfter`
 * then lowers the second tally, which also adds score and updates the HUD. Each claim needs a
 * landing to match, or `IsGameSuccess(false)` stays false.
 */
#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/analytics/app_event_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/view_layers.h"
#include "engine/scene/spawn_pool.h"
#include "pieces/score/score_manager.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"
#include "play/goals/throw_collect_item.h"
#include "play/hud/match3_game_ui.h"

namespace {

// Colour goals take this long whatever the distance; other goals use `CalculateThrowingTime`.
constexpr double kColorFlightTime = 0.7;

// Types without an effect of their own give an empty reference, which makes `ClaimAndThrow` count
// the unit at once.
Ref<Entity> SpawnMadeSpecial(CollectBlockType type, int id) {
  switch (type) {
    case CollectBlockType::MakeSimpleBomb:
    case CollectBlockType::MakeHBomb:
    case CollectBlockType::MakeVBomb:
      return SpawnStringEffect::SpawnOfRun(SpawnStringEffectType::CandyCollectTailRed, id);
    case CollectBlockType::MakeCandyChip: return SpawnStringEffect::Spawn(SpawnStringEffectType::CollectMakeCandyBlock);
    case CollectBlockType::MakeRainbowChip:
      return SpawnStringEffect::Spawn(SpawnStringEffectType::CollectMakeRainbowBlock);
    default: return {};
  }
}

/// A unit that was claimed must land, so without an item to fly it counts at once.
void ClaimAndThrow(GameMain& game, CollectBlockType type, Entity* item, Vec2 from, double delay) {
  // `ThrowCollectItem` does not claim, so it is done here, before the flight. Otherwise pieces
  // going off in the meantime would still find the unit open.
  game.PrevThrowCollectItem(type);
  if (item != nullptr) {
    game.ThrowCollectItem(item->SetPosition(from), type, delay);
  } else {
    game.DecreaseCollect(type, false);
  }
}

}  // namespace

void GameMain::SetUpGoals() {
  isCollectMode = false;
  // Without a cracker or bring-down goal, the total is whatever the remaining count already held;
  // such a goal overwrites both in the loop.
  targetBringDownCount = targetBringDownRemainCount;
  countOfEachTargetCount = {};
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType type = goal.GetCollectBlockType();
    if (type == CollectBlockType::Null || goal.count <= 0) continue;
    countOfEachTargetCount[type] = goal.count;
    isCollectMode = true;
    if (type == CollectBlockType::OreoCracker || type == CollectBlockType::BringDown) {
      targetBringDownRemainCount = targetBringDownCount = goal.count;
    }
  }
  // Copied after the loop so that both tallies start equal.
  countOfEachTargetCountPreValue = countOfEachTargetCount;
  AppEventManager::m_TempBox.SetTotalCollectCount(countOfEachTargetCount.Values());
  ActiveNumberChocolate(1);
}

bool GameMain::IdNeedCollected(int id) const {
  // The range is tested first because `GoalCounts` throws on an index outside its array.
  return id >= 0 && id < static_cast<int>(CollectBlockType::Max) &&
         countOfEachTargetCountPreValue[static_cast<CollectBlockType>(id)] > 0;
}

void GameMain::PrevThrowCollectItem(CollectBlockType collectBlockType) {
  int& unclaimed = countOfEachTargetCountPreValue[collectBlockType];
  // Surplus claims stop at zero, so they cannot turn the tally negative.
  if (unclaimed > 0) --unclaimed;
  if (collectBlockType == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

// Pass `countPrevValue` as true only for a unit that was not claimed before, or it is claimed
// twice. When nothing remains to land, neither score nor HUD changes, but a requested claim has
// already been made.
void GameMain::DecreaseCollect(CollectBlockType collectBlockType, bool countPrevValue) {
  if (countPrevValue) PrevThrowCollectItem(collectBlockType);
  int& remaining = countOfEachTargetCount[collectBlockType];
  if (remaining <= 0) return;
  --remaining;
  SetScore(score + ScoreManager::GetScoreUnit(ScoreType::CollectItem));
  Match3GameUI::Instance()->UpdateCollect(collectBlockType, remaining);
}

void GameMain::ThrowCollectItem(Entity& objThrowItem, CollectBlockType collectBlockType, double startDelay) {
  const Vec2 start = objThrowItem.Position();
  const Vec2 target = Match3GameUI::Instance()->GetCollectObjectGameCameraPosition(collectBlockType);
  const double duration =
      collectBlockType <= CollectBlockType::NormalBlue ? kColorFlightTime : CalculateThrowingTime(start, target);
  // An item whose goal is already met gets no flight and counts for nothing; it is only removed
  // after `duration`. `FerrowConnect` is exempt and flies even at zero.
  if (collectBlockType != CollectBlockType::FerrowConnect && countOfEachTargetCount[collectBlockType] == 0) {
    StartRoutine(LandAfter(duration, objThrowItem, {}));
    return;
  }

  if (collectBlockType != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(this, duration, SFXIndex::CollectGet);
  objThrowItem.viewLayer = view_layer::kFlights;
  if (const auto flight = objThrowItem.Get<::ThrowCollectItem>()) {
    flight->SetupAnimation(start, target, duration, startDelay);
  } else {
    // Without a flight component the item glides straight over. It still counts on time, because
    // `LandAfter` runs on its own clock.
    tween::Move(objThrowItem, target, duration).SetEase(Ease::InOutCubic).SetDelay(startDelay);
    Log::Warning("Missing throw script {}", objThrowItem.name);
  }
  StartRoutine(LandAfter(duration + startDelay, objThrowItem, collectBlockType));
}

// The count belongs to the controller, not to the item, so it goes down even when the item is swept away in flight.
Routine GameMain::LandAfter(double seconds, Ref<Entity> item, std::optional<CollectBlockType> goal) {
  // Keeps `IsCompletedThrowCollectItem` false until the unit is counted, which
  // `waitConnectedFerrow` waits for before it leaves the map.
  const BusyHold hold(&GameMain::throwingCollectItemCount);
  co_await Seconds(seconds);
  if (item) SpawnPool::Despawn(*item);
  if (goal) DecreaseCollect(*goal, false);
}

void GameMain::DecreaseCollectCandy(Vec2 startPos, int id, double delayTime) {
  // Below `kColorCount` an id serves as both colour and goal. With one unit unclaimed and two such
  // pieces going off, the first claims it and the second returns here.
  if (id >= kColorCount || !IdNeedCollected(id)) return;
  Entity* item = SpawnStringEffect::SpawnOfRun(SpawnStringEffectType::CandyCollectTailBlockRed, id);
  ClaimAndThrow(*this, static_cast<CollectBlockType>(id), item, startPos, delayTime);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, Vec2 startPos, int id) {
  if (countOfEachTargetCountPreValue[collectBlockType] == 0) return;
  ClaimAndThrow(*this, collectBlockType, SpawnMadeSpecial(collectBlockType, id), startPos, 0);
}

double GameMain::CalculateThrowingTime(Vec2 startPos, Vec2 targetPos) {
  // The cube root keeps long flights short: one `slotoffset` takes 0.5 s, and eight take 0.5 * 2 =
  // 1 s.
  return throwFlyingTime * std::cbrt(glm::distance(startPos, targetPos) / BoardManager::slotoffset);
}

bool GameMain::IsGameSuccess(bool isPreValueCheck) const {
  // A level without goals has all-zero tallies too, so `isCollectMode` keeps it from counting as
  // won.
  return isCollectMode && (isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount).AllZero();
}
