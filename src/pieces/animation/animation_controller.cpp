/*
 * Plays idle animations on board objects as hints at the level's goals. `RegistGoalAnimation`
 * fills the goal queue from the goals in the HUD, and `ProcessAnimation` starts a walk that plays
 * its entries in turn, over and over, while the level lasts. The loop queue is filled by the
 * constructor and is not walked here; it answers whether a kind is registered as looping. The walk
 * reads the goal queue live, so changes to it take effect during a cycle.
 */
#include "pieces/animation/animation_controller.h"

#include <algorithm>
#include <array>

#include "board/board_manager.h"
#include "play/game_main.h"
#include "play/hud/game_progress_info_view.h"
#include "play/hud/match3_game_ui.h"

namespace {

using Kind = IdleAnimationType;

// How long one play of a kind takes. The walk waits by these numbers and does not ask the objects
// when they are done.
struct PlayLength {
  Kind kind;
  double seconds;
};

// clang-format off
constexpr auto kPlayLengths = std::to_array<PlayLength>({
    {Kind::Crow, 10.767},      {Kind::MagicalCrow, 11.15},    {Kind::ChocolateJail, 1.5},    {Kind::PastryBag, 1},
    {Kind::RescueFriend, 2},   {Kind::Chameleon, 1},          {Kind::ColorHVBomb, 1.5},      {Kind::SimpleBomb, 1},
    {Kind::Rainbow, 3},        {Kind::SmallCandy, 5},         {Kind::GingermanUnderTile, 2}, {Kind::MIlk, 2},
    {Kind::FerrowExit, 2.483}, {Kind::BringdownEntryExit, 1}, {Kind::RailPortal, 1},         {Kind::BoardLine, 2},
});
// clang-format on

constexpr std::array kLoopKinds{Kind::ColorHVBomb, Kind::SimpleBomb, Kind::SmallCandy,
                                Kind::Rainbow,     Kind::Chameleon,  Kind::BoardLine};

// Which animation hints at a goal, and how often it plays in a row. The table is also the filter
// in `PlayAnimation`: a kind without a row here is never started by the walk.
struct GoalHint {
  CollectBlockType goal;
  Kind kind;
  int plays;
};

constexpr auto kGoalHints = std::to_array<GoalHint>({
    {CollectBlockType::RescueGingerMan, Kind::GingermanUnderTile, 2},
    {CollectBlockType::Crow, Kind::Crow, 1},
    {CollectBlockType::RescueFriend, Kind::RescueFriend, 2},
    {CollectBlockType::ChocolateJail, Kind::ChocolateJail, 2},
    {CollectBlockType::MagicalCrow, Kind::MagicalCrow, 1},
});
constexpr int kObjectsPerHint = 5;
// Stands for no limit, so that every object found on the board plays.
constexpr int kAllObjects = -1;
constexpr double kIdleBeforeHints = 1;
constexpr double kCycleGap = 0.1;

// A kind without a row has length 0, so the walk would go on to the next entry without a real
// pause.
double LengthOf(Kind kind) {
  const auto* row = std::ranges::find(kPlayLengths, kind, &PlayLength::kind);
  return row != kPlayLengths.end() ? row->seconds : 0;
}

std::vector<Ref<AnimationObject>> FindOnBoard(Kind kind) {
  const BoardManager& board = *BoardManager::main;
  // The hidden figures have a group of their own.
  const Ref<Entity> group = kind == Kind::GingermanUnderTile ? board.rescueGingerManGroup : board.slotGroup;
  if (!group) return {};
  std::vector<Ref<AnimationObject>> objects = group->GetAllInChildren<AnimationObject>();
  std::erase_if(objects, [kind](const Ref<AnimationObject>& object) { return object->aniType != kind; });
  return objects;
}

}  // namespace

Ref<AnimationController> AnimationController::Instance() {
  // The reference turns empty when the entity is destroyed. The next call then makes a new
  // controller, whose constructor registers the loop kinds again.
  static Ref<AnimationController> instance;
  if (!instance) instance = Entity::Create("AnimationController").Add<AnimationController>();
  return instance;
}

AnimationController::AnimationController() {
  for (const Kind kind : kLoopKinds) RegistAnimation(kind, QueueType::Loop, 1, 0, kAllObjects);
}

void AnimationController::RegistAnimation(IdleAnimationType aniType, QueueType queueType, int count, double pauseTime,
                                          int numOfAniObj) {
  // The time covers all plays: two of `GingermanUnderTile` at 2 seconds each make 4. A pause has
  // no length of its own and takes `pauseTime` as given, whatever the count.
  const AnimationProperty prop{.isLoop = queueType == QueueType::Loop,
                               .numOfAni = count,
                               .numOfAniObj = numOfAniObj,
                               .time = aniType == Kind::Pause ? pauseTime : LengthOf(aniType) * count};
  // The property is shared, so the copy of an entry that the walk holds and the objects that play
  // it all work on the same `aniCount`.
  GetQueueByOrder(queueType).push_back({aniType, std::make_shared<AnimationProperty>(prop)});
}

void AnimationController::RegistGoalAnimation() {
  // Emptied before the HUD is looked up, so calling this again does not double the hints, and
  // without a HUD no old ones remain.
  animationQueueGoal.clear();
  const Ref<Match3GameUI> hud = Match3GameUI::Instance();
  if (!hud) return;
  for (const auto& [goal, view] : hud->progressInfoView->dicCollectObjs) {
    const auto* hint = std::ranges::find(kGoalHints, goal, &GoalHint::goal);
    if (hint != kGoalHints.end()) RegistAnimation(hint->kind, QueueType::Goal, hint->plays, 0, kObjectsPerHint);
    // Two pauses follow each goal, even one that has no hint. A level with only the `Crow` goal
    // gets its animation and then two waits in each cycle.
    for (int i = 0; i < 2; ++i) RegistAnimation(Kind::Pause, QueueType::Goal, 1, waitingNextAnimationTime, kAllObjects);
  }
}

void AnimationController::ProcessAnimation() {
  // The old walk is stopped first, or two would play the same queue side by side.
  walk.Stop();
  walk = StartRoutine(ProcessAnimationByQueueOrder(QueueType::Goal));
}

void AnimationController::ClearAnimationQueueGoalAndStopAllRoutines() {
  // The walk is stopped before its queue is emptied.
  StopAllRoutines();
  animationQueueGoal.clear();
}

std::vector<AnimationController::Entry>& AnimationController::GetQueueByOrder(QueueType queueType) {
  return queueType == QueueType::Goal ? animationQueueGoal : animationQueueLoop;
}

bool AnimationController::IsRegistedLoopAnimation(IdleAnimationType aniType) const {
  return std::ranges::find(animationQueueLoop, aniType, &Entry::type) != animationQueueLoop.end();
}

Routine AnimationController::ProcessAnimationByQueueOrder(QueueType queueType) {
  const Ref<GameMain> game = GameMain::main;
  // The first hint waits until the board has been idle for a second.
  if (game) co_await game->StartRoutine(game->WaitForIdle(kIdleBeforeHints));

  const std::vector<Entry>& queue = GetQueueByOrder(queueType);
  while (game) {
    // Walks by index and reads the size anew each time, because entries can be added or cleared
    // during a wait, which would invalidate iterators.
    for (std::size_t i = 0; game && i < queue.size(); ++i) {
      // A copy, so the entry and its property stay valid over the wait even if the queue is
      // cleared.
      const Entry entry = queue[i];
      PlayAnimation(entry);
      co_await Seconds(entry.prop->time);
      // Reset after the wait, so that the plays are counted from 0 again in the next cycle.
      entry.prop->aniCount = 0;
    }
    // This wait also lets an empty queue give up control; without it the outer loop would spin and
    // never return to the frame.
    co_await Seconds(kCycleGap);
  }
}

void AnimationController::PlayAnimation(const Entry& entry) {
  if (!GameMain::main || GameMain::main->isGameResult || !BoardManager::main || !entry.prop) return;
  // Pauses end here: they start nothing, and only their time counts in the walk.
  if (std::ranges::find(kGoalHints, entry.type, &GoalHint::kind) == kGoalHints.end()) return;

  std::vector<Ref<AnimationObject>> objects = FindOnBoard(entry.type);
  const int found = static_cast<int>(objects.size());
  const int wanted = entry.prop->numOfAniObj == kAllObjects ? found : std::min(found, entry.prop->numOfAniObj);
  for (int i = 0; i < wanted; ++i) {
    // Draws without putting back. With 8 objects found and 5 wanted, the choice is among 8, 7, 6,
    // 5 and 4, matching what the erasing below leaves, so no object is picked twice.
    const auto drawn = objects.begin() + Random::Cosmetic().Range(0, found - i);
    (*drawn)->PlayIdleAnimation(entry.type, entry.prop);
    objects.erase(drawn);
  }
}
