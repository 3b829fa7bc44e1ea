// The turns of the obstacles that act by themselves.

#include <algorithm>

#include "board/after_turn/board_motion.h"
#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "board/obstacles/candy_factory.h"
#include "board/obstacles/crow.h"
#include "board/obstacles/green_slime.h"
#include "board/obstacles/pastry_bag.h"
#include "core/util/utils.h"
#include "play/game_main.h"

namespace {

constexpr double kCrowLandingTime = 0.1;
constexpr double kMagicAttackTime = 0.4;

/// Starts the turns a frame apart and waits for all of them, so that none reaches into the player's next move.
template <class Obstacle>
Routine TakeTurns(std::vector<Ref<Obstacle>> obstacles, Routine (Obstacle::*turn)()) {
  std::vector<RoutineHandle> turns;
  for (const Ref<Obstacle>& obstacle : obstacles) {
    if (obstacle) turns.push_back(obstacle->StartRoutine(((*obstacle).*turn)()));
    co_await NextFrame();
  }
  for (const RoutineHandle& started : turns) co_await started;
}

bool IsAnyFactoryFull() {
  return std::ranges::any_of(BoardManager::main->listCandyFactory,
                             [](const CandyFactory* factory) { return factory != nullptr && !factory->IsComplete(); });
}

}  // namespace

Routine GameMain::DoMoveCrow() {
  magicalCrowHitCount = 0;
  co_await WaitForIdle();
  if (isGameResult) co_return;
  {
    const BoardMotion motion;
    // Each crow has marked its target by the time the next one chooses.
    for (const Ref<Crow>& crow : BoardManager::main->listCrowBlock) {
      if (crow) crow->MoveCrow();
    }
    co_await Seconds(CrowMovingTime + kCrowLandingTime);
    if (magicalCrowHitCount > 0) co_await Seconds(kMagicAttackTime);
    SlotGravity::Reshading();
  }
  co_await WaitForIdle();
}

Routine GameMain::DoShotPastryBag() {
  co_await WaitForIdle();
  co_await Utils::WaitFor([this] { return CanIGravity(); }, 0.1);
  if (canMakeChocolateJail) co_await TakeTurns(BoardManager::main->listPastryBag, &PastryBag::ShotChocolate);
  canMakeChocolateJail = true;
}

Routine GameMain::DoBreedingSlime() {
  co_await WaitForIdle();
  co_await TakeTurns(BoardManager::main->listSlime, &GreenSlimeParent::DoBreeding);
}

Routine GameMain::DoBombCandyFactory() {
  if (isGameResult || !IsAnyFactoryFull()) co_return;
  canBombCandyFactory = true;
  completeBombCandyFactory = false;
  co_await Until([this] { return !IsAnyFactoryFull() && CanIWait(); });
  canBombCandyFactory = false;
  completeBombCandyFactory = true;
}
