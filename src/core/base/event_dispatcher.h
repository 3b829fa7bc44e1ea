#pragma once

#include <any>
#include <map>

#include "core/base/singleton.h"

/// A bus with one list of listeners for each value of the enum `T`. A listener goes when its owner does.
template <class T>
class EventDispatcher : public Singleton<EventDispatcher<T>> {
 public:
  void RegisterEvent(T eventId, Owner owner, std::function<void(const std::any&)> callback) {
    allCallbacks[eventId].Add(owner, std::move(callback));
  }
  /// Removes what `owner` has registered under this id.
  void RemoveEvent(T eventId, Owner owner) { allCallbacks[eventId].Remove(owner); }
  /// Calls the listeners in the order they came; changes made meanwhile count from the next time.
  void NotifyEvent(T eventId, const std::any& param = {}) { allCallbacks[eventId](param); }
  void ClearEvent() {
    for (auto& [eventId, callbacks] : allCallbacks) callbacks.Clear();
  }

 private:
  std::map<T, Event<const std::any&>> allCallbacks;
};
