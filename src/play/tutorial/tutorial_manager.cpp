/*
 * Moves the queue of tutorial steps forward once a frame. The front step waits for its condition
 * and its start delay, is updated while active, and once finished gives way to the next after its
 * exit delay. Both delays share one wait, and while it runs Update leaves the queue alone.
 */
#include "play/tutorial/tutorial_manager.h"

#include "core/analytics/analytics.h"
#include "core/util/execute_utility.h"

void TutorialManager::ClearTask() {
  wait.Stop();
  for (std::unique_ptr<TutorialTask>& task : std::exchange(tasks, {})) {
    task->Finish();
    dropped.push_back(std::move(task));
  }
}

void TutorialManager::Update() {
  dropped.clear();
  const Ref<TutorialTask> task = CurrentTask();
  if (!task || wait.IsRunning()) return;
  if (task->active) task->Update(Time::Delta());
  if (task != CurrentTask()) return;

  // The last step goes at once, without its exit delay.
  if (task->finish && tasks.size() == 1) {
    tasks.clear();
  } else if (task->finish) {
    After(task->exitTime, "ExecuteAfterSeconds1", [this, task] {
      Log::Debug("Exit time: {}", task->exitTime);
      tasks.pop_front();
    });
  } else if (!task->pending && !task->active && task->ShouldBePending()) {
    After(task->startTime, "ExecuteAfterSeconds2", [task] {
      Log::Debug("Start time: {}", task->startTime);
      task->Start();
    });
  }
}

void TutorialManager::After(double seconds, const char* step, std::function<void()> work) {
  wait = ExecuteUtility::ExecuteAfterSeconds(this, seconds,
                                             [step, work = std::move(work)] { Analytics::Guarded(step, work); });
}
