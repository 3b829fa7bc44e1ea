#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/view_layers.h"
#include "engine/scene/spawn_pool.h"
#include "play/game_main.h"
#include "play/goals/throw_collect_item.h"
#include "play/hud/match3_game_ui.h"

namespace {

constexpr double kColorFlightTime = 0.7;

SpawnStringEffectType InColor(SpawnStringEffectType red, int id) {
  return static_cast<SpawnStringEffectType>(static_cast<int>(red) + id);
}

std::optional<SpawnStringEffectType> FlightOfMadeSpecial(CollectBlockType type, int id) {
  switch (type) {
    case CollectBlockType::MakeSimpleBomb:
    case CollectBlockType::MakeHBomb:
    case CollectBlockType::MakeVBomb: return InColor(SpawnStringEffectType::CandyCollectTailRed, id);
    case CollectBlockType::MakeCandyChip: return SpawnStringEffectType::CollectMakeCandyBlock;
    case CollectBlockType::MakeRainbowChip: return SpawnStringEffectType::CollectMakeRainbowBlock;
    default: return {};
  }
}

Entity& SpawnFlight(SpawnStringEffectType type, Vec2 position) {
  return SpawnStringEffect::GetSpawnEffectObject(type).SetLocalScale(1.0).SetPosition(position);
}

}  // namespace

void GameMain::SetUpGoals() {
  isCollectMode = false;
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
  countOfEachTargetCountPreValue = countOfEachTargetCount;
  AppEventManager::m_TempBox.SetTotalCollectCount(countOfEachTargetCount.Values());
  ActiveNumberChocolate(1);
}

bool GameMain::IdNeedCollected(int id) const {
  return id >= 0 && id < static_cast<int>(CollectBlockType::Max) &&
         countOfEachTargetCountPreValue[static_cast<CollectBlockType>(id)] > 0;
}

void GameMain::PrevThrowCollectItem(CollectBlockType collectBlockType) {
  int& unclaimed = countOfEachTargetCountPreValue[collectBlockType];
  if (unclaimed > 0) --unclaimed;
  if (collectBlockType == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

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
  if (collectBlockType != CollectBlockType::FerrowConnect && countOfEachTargetCount[collectBlockType] == 0) {
    StartRoutine(LandAfter(duration, objThrowItem, {}));
    return;
  }

  if (collectBlockType != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(*this, duration, SFXIndex::CollectGet);
  objThrowItem.viewLayer = view_layer::kFlights;
  if (const auto flight = objThrowItem.Get<::ThrowCollectItem>()) {
    flight->SetupAnimation(start, target, duration, startDelay);
  } else {
    tween::Move(objThrowItem, target, duration).SetEase(Ease::InOutCubic).SetDelay(startDelay);
    Log::Warning("Missing throw script {}", objThrowItem.name);
  }
  StartRoutine(LandAfter(duration + startDelay, objThrowItem, collectBlockType));
}

// The count belongs to the controller, not to the item, so it goes down even when the item is swept away in flight.
Routine GameMain::LandAfter(double seconds, Ref<Entity> item, std::optional<CollectBlockType> goal) {
  const BusyHold hold(&GameMain::throwingCollectItemCount);
  co_await Seconds(seconds);
  if (item) {
    SpawnPool::Despawn(*item);
    item->SetActive(false);
    item->viewLayer = Entity::kParentsViewLayer;
  }
  if (goal) DecreaseCollect(*goal, false);
}

void GameMain::DecreaseCollectCandy(Vec2 startPos, int id, double delayTime) {
  if (id >= kColorCount || !IdNeedCollected(id)) return;
  const auto type = static_cast<CollectBlockType>(id);
  PrevThrowCollectItem(type);
  ThrowCollectItem(SpawnFlight(InColor(SpawnStringEffectType::CandyCollectTailBlockRed, id), startPos), type,
                   delayTime);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, Vec2 startPos, int id) {
  if (countOfEachTargetCountPreValue[collectBlockType] == 0) return;
  PrevThrowCollectItem(collectBlockType);
  if (const auto flight = FlightOfMadeSpecial(collectBlockType, id)) {
    ThrowCollectItem(SpawnFlight(*flight, startPos), collectBlockType);
  } else {
    DecreaseCollect(collectBlockType, false);
  }
}

double GameMain::CalculateThrowingTime(Vec2 startPos, Vec2 targetPos) {
  return throwFlyingTime * std::cbrt(glm::distance(startPos, targetPos) / BoardManager::slotoffset);
}

bool GameMain::IsGameSuccess(bool isPreValueCheck) {
  reachedTheTarget =
      isCollectMode && (isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount).AllZero();
  return reachedTheTarget;
}
