#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/base/singleton.h"
#include "play/tutorial/tutorial_task.h"

namespace Match3 {
class TutorialView;
}

/// Runs tutorial steps one after another, in the level and at home. It shows nothing itself.
class TutorialManager : public ComponentSingleton<TutorialManager> {
 public:
  /// Queues a new step, whose fields the caller sets at once.
  template <class Task>
  Task& AddTask() {
    return static_cast<Task&>(*tasks.emplace_back(std::make_unique<Task>()));
  }
  /// Drops every step, with its listeners and waits. A step's own actions may call it.
  void ClearTask();
  /// Nothing when the queue is empty.
  Ref<TutorialTask> CurrentTask() const { return tasks.empty() ? nullptr : tasks.front().get(); }

  void Update() override;

  Ref<Match3::TutorialView> tutorialView;

 private:
  void After(double seconds, const char* step, std::function<void()> work);

  std::deque<std::unique_ptr<TutorialTask>> tasks;     ///< The current one first.
  std::vector<std::unique_ptr<TutorialTask>> dropped;  ///< Kept until the next frame: one of them may be running.
  RoutineHandle wait;
};
