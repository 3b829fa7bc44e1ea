#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

namespace detail {
struct Task;

/// What a suspended routine waits for. Every wait lasts at least until the next frame, but for the end of this one.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Condition, EndOfFrame };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};
}  // namespace detail

/// A stepwise routine: a coroutine that a component runs with `StartRoutine`.
///
/// It may `co_await` the waits below, a `RoutineHandle`, or another `Routine`, which then runs as a part of it:
/// at once, with exceptions passing through, and taking no time unless it waits itself.
/// Arguments go by value, and no lambda is a coroutine. A stopped routine's locals are destroyed as usual.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Return {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    detail::Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
  }

 private:
  friend struct detail::Task;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

class [[nodiscard]] Waiting {
 public:
  explicit Waiting(detail::Wait wait) : wait(std::move(wait)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  detail::Wait wait;
};

Waiting NextFrame();
Waiting Seconds(double seconds);
/// Not affected by the time scale.
Waiting RealSeconds(double seconds);
/// Tests the condition once a frame, from the next frame on.
Waiting Until(std::function<bool()> condition);
/// Resumes after this frame's late hooks.
Waiting EndOfFrame();

/// A started routine. Awaiting it waits until it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<detail::Task> task) : task(task) {}

  bool IsRunning() const;
  /// Does nothing when it has ended. A routine that stops itself still runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 private:
  Ref<detail::Task> task;
};

}  // namespace engine
