#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Whose life a callback is tied to: `this`, any tracked object, or `kNoOwner`.
class Owner {
 public:
  constexpr Owner() = default;
  Owner(const Tracked* owner) : object(owner), owned(true) {}
  Owner(const Tracked& owner) : Owner(&owner) {}
  template <class T>
  Owner(const Ref<T>& owner) : Owner(owner.Get()) {}

  bool IsAlive() const { return !owned || object; }
  bool Is(const Owner& other) const { return owned == other.owned && object.Get() == other.object.Get(); }

 private:
  Ref<const Tracked> object;
  bool owned = false;
};

/// For a callback that captures only values and `Ref`s, and so may outlive whoever made it.
inline constexpr Owner kNoOwner;

/// A callback that dies with its owner: `Action<int> onPick = {this, [this](int index) { ... }};`.
/// Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Action {
 public:
  using Function = std::function<void(Args...)>;

  Action() = default;
  Action(std::nullptr_t) {}
  Action(Owner owner, Function function) : owner(owner), function(std::move(function)) {}

  explicit operator bool() const { return function && owner.IsAlive(); }
  bool IsOwnedBy(const Owner& other) const { return owner.Is(other); }

  void operator()(Args... args) const {
    if (!*this) return;
    const Function running = function;  // The callback may replace this action.
    running(std::forward<Args>(args)...);
  }

 private:
  Owner owner;
  Function function;
};

/// Listeners, called in the order they were added. A change made while it is raised counts from the next time.
template <class... Args>
class Event {
 public:
  void Add(Owner owner, typename Action<Args...>::Function listener) { Add({owner, std::move(listener)}); }
  void Add(Action<Args...> listener) {
    std::erase_if(listeners, [](const auto& old) { return !old; });
    listeners.push_back(std::move(listener));
  }

  /// Removes every listener of `owner`. A destroyed owner's listeners go by themselves.
  void Remove(Owner owner) {
    std::erase_if(listeners, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { listeners.clear(); }

  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Action<Args...>> listeners;
};

}  // namespace engine
