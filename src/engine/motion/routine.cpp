/*
 * Runs coroutines for components, a step at a time, from one list of tasks. A routine starts at
 * once; when it awaits something, the wait and the innermost suspended coroutine are stored in its
 * task, which is found through the promise. One pass a frame resumes the tasks whose wait is over,
 * and a second serves those that wait for the end of the frame and then removes the stopped ones.
 * Until then a stopped task keeps its place, so indices stay valid during the loops.
 */
#include "engine/motion/routine.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/run_static.h"
#include "engine/base/time.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace detail {

/// A started routine together with the routines it is awaiting.
struct Task : Tracked {
  // `innermost` is read from the stored routine, so `routine` must stay declared before it.
  Task(Component& owner, Routine started) : owner(&owner), routine(std::move(started)), innermost(routine->handle) {
    innermost.promise().task = this;
    ++owner.routineCount;
  }

  // `at` may be a nested routine. Resuming it directly continues where the wait began; when it
  // ends, its final suspend passes control to its caller.
  void Suspend(Routine::Handle at, Wait newWait) {
    innermost = at;
    wait = std::move(newWait);
    waitFrame = Time::Frame();
    wakeTime = (wait.kind == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
  }

  bool IsDue() const {
    // Without this, a routine that began to wait earlier in this frame could be resumed twice in
    // it.
    if (waitFrame == Time::Frame()) return false;
    switch (wait.kind) {
      case Wait::Kind::Frame: return true;
      case Wait::Kind::Seconds: return Time::Now() + kTimeTolerance >= wakeTime;
      case Wait::Kind::RealSeconds: return Time::UnscaledNow() + kTimeTolerance >= wakeTime;
      case Wait::Kind::Condition: return wait.condition();
      case Wait::Kind::EndOfFrame: return false;
    }
    return false;
  }

  /// Resumes the routine if `due` says so. While either runs, a stop leaves the routine's frames alone.
  template <class Due>
  void ResumeIf(Due due) {
    if (stopped) return;
    running = true;
    // Stays true if an exception leaves the lambda, so that a failed routine is stopped below.
    bool ended = true;
    RunHook(*owner, "routine", [&] {
      // `due` may run a condition given by the caller, which may itself stop this routine.
      if (due() && !stopped) {
        innermost.resume();
        // Rethrows what the outermost routine ended with, so that it reaches RunHook.
        routine->await_resume();
      }
      ended = routine->handle.done();
    });
    running = false;
    // Also frees the frames that a stop during the run had to leave, since a coroutine must not be
    // destroyed while it runs.
    if (ended || stopped) Stop();
  }

  void Stop() {
    // Stop may come twice for one routine, but the owner's count goes down once.
    if (!std::exchange(stopped, true)) --owner->routineCount;
    if (running || !routine) return;
    // Taken out first: a local's destructor may stop this routine again.
    const Routine ending = std::move(*routine);
    routine.reset();
  }

  Component* owner;  ///< Valid until `stopped`: a component stops its routines before it is freed.
  std::optional<Routine> routine;
  Routine::Handle innermost;
  Wait wait;
  std::int64_t waitFrame = 0;
  double wakeTime = 0;
  bool running = false;
  bool stopped = false;
};

namespace {

// In the order they were started. Loops over it go by index, since routines start routines.
auto& tasks = RunStatic<std::vector<std::unique_ptr<Task>>>();

}  // namespace

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  // The reference outlasts growth of the list, which moves the pointers and not the tasks.
  Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
  task.ResumeIf([] { return true; });
  return RoutineHandle(&task);
}

void StopRoutinesOf(const Component& owner) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (!tasks[i]->stopped && tasks[i]->owner == &owner) tasks[i]->Stop();
  }
}

void ResumeDueRoutines() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    task.ResumeIf([&] { return task.IsDue(); });
  }
}

void ResumeEndOfFrameRoutines() {
  // With the count fixed beforehand, a routine that awaits the end of the frame again, or is
  // started here, waits for the next frame's pass.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->wait.kind == Wait::Kind::EndOfFrame) tasks[i]->ResumeIf([] { return true; });
  }
  std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

void DropRoutines() {
  // The size is read anew each time, so routines started by a destructor during the loop are
  // stopped too.
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->Stop();
  tasks.clear();
}

}  // namespace detail

using Kind = detail::Wait::Kind;

void Waiting::await_suspend(Routine::Handle routine) { routine.promise().task->Suspend(routine, std::move(wait)); }

Waiting NextFrame() { return Waiting({.kind = Kind::Frame}); }

Waiting Seconds(double seconds) { return Waiting({.kind = Kind::Seconds, .seconds = seconds}); }

Waiting RealSeconds(double seconds) { return Waiting({.kind = Kind::RealSeconds, .seconds = seconds}); }

Waiting Until(std::function<bool()> condition) {
  return Waiting({.kind = Kind::Condition, .condition = std::move(condition)});
}

Waiting EndOfFrame() { return Waiting({.kind = Kind::EndOfFrame}); }

bool RoutineHandle::IsRunning() const { return task && !task->stopped; }

void RoutineHandle::Stop() const {
  if (task) task->Stop();
}

void RoutineHandle::await_suspend(Routine::Handle routine) const {
  // Polled like any condition: if the awaited routine stands later in the list, its end is noticed
  // a frame later.
  Until([awaited = *this] { return !awaited.IsRunning(); }).await_suspend(routine);
}

}  // namespace engine
