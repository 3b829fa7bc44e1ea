#pragma once

#include <string_view>
#include <vector>

#include "pieces/animation/animation_object.h"

/// Draws the player's eye to the level's goals: their objects on the board play, kind after kind, without end.
class AnimationController : public Component {
 public:
  using IdleAnimationType = ::IdleAnimationType;
  enum class QueueType { Loop, Goal };
  struct Entry {
    IdleAnimationType type = IdleAnimationType::None;
    SharedAnimationProperty prop;
  };

  static constexpr std::string_view IdleAnimationName = "SetIdle";
  static constexpr std::string_view IdleStopAnimationName = "StopIdle";
  static constexpr std::string_view NoAnimationName = "NoMotion";
  static constexpr double AnimationTerm = 0.1;  ///< Between the plays of two objects of one kind.
  static constexpr double waitingNextAnimationTime = 3;

  /// Made on first use, and gone with its scene.
  static Ref<AnimationController> Instance();
  AnimationController();

  /// `pauseTime` is the length of an entry of the kind `Pause`; any other lasts `count` plays of its kind.
  void RegistAnimation(IdleAnimationType aniType, QueueType queueType, int count, double pauseTime, int numOfAniObj);
  /// Fills the goal queue anew with the goals that the HUD shows.
  void RegistGoalAnimation();
  /// Starts the walk over the goal queue.
  void ProcessAnimation();
  void ClearAnimationQueueGoalAndStopAllRoutines();

  std::vector<Entry>& GetQueueByOrder(QueueType queueType);
  /// Objects of such a kind keep animating by themselves.
  bool IsRegistedLoopAnimation(IdleAnimationType aniType) const;
  static void PlayAnimation(const Entry& entry);

 private:
  Routine ProcessAnimationByQueueOrder(QueueType queueType);

  std::vector<Entry> animationQueueGoal;
  std::vector<Entry> animationQueueLoop;
  RoutineHandle walk;
};
