#pragma once

#include <functional>
#include <memory>

namespace engine {

namespace detail {
void ResetAfterEachRun(std::function<void()> reset);
void ResetRunStatics();
}  // namespace detail

/// Storage for a static that is made anew whenever an engine ends, so that one process can start the game many times:
/// `static inline Event<int>& changed = RunStatic<Event<int>>();`. A static `Ref` needs none; it ends with its object.
template <class T>
T& RunStatic() {
  auto value = std::make_shared<T>();
  detail::ResetAfterEachRun([value] {
    std::destroy_at(value.get());
    std::construct_at(value.get());
  });
  return *value;
}

/// The same, going back to `initial`: `static inline int& waitTime = RunStatic(30);`.
template <class T>
T& RunStatic(T initial) {
  auto value = std::make_shared<T>(initial);
  detail::ResetAfterEachRun([value, initial] { *value = initial; });
  return *value;
}

}  // namespace engine
