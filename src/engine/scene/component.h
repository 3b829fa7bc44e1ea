#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/motion/routine.h"

namespace engine {

class Entity;
class Hasher;
namespace detail {
class World;
class HookList;
}  // namespace detail

/// A piece of behaviour on an entity, made with `Entity::Add`. Subclasses override the hooks they need.
/// An exception that leaves a hook is reported as a failure, and the frame goes on.
class Component : public Tracked {
 public:
  Component();

  /// The object this component sits on. It outlives the component, and is already set in constructors.
  Entity& entity;

  bool Enabled() const { return enabled; }
  /// A disabled component gets no start, per-frame or late hook. Its routines go on.
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return live; }

  /// Runs the routine at once, up to its first wait. It stops when the entity is deactivated, returned to a pool or
  /// destroyed. On an inactive entity it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// The creation hook: once, when the entity is first active, after its whole template has been built.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every frame, in order of creation.
  virtual void Update() {}
  /// Every frame, after routines and tweens.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that has had its creation hook. Everything destroyed with it is still there.
  virtual void OnDestroy() {}

  /// A pool has handed the object out; it is active by now.
  virtual void OnSpawned() {}
  /// A pool is taking the object back; it is still active.
  virtual void OnDespawned() {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnScreenResized() {}

  /// Adds what matters of the component's own state to the engine's state hash.
  virtual void HashState(Hasher&) const {}

 private:
  friend class Entity;
  friend class detail::World;
  friend class detail::HookList;
  friend struct detail::Task;

  /// Runs the creation, enable or disable hooks that the state of the entity now calls for.
  void Refresh();

  std::uint64_t creationOrder;
  int routineCount = 0;
  std::uint8_t hookLists = 0;  ///< The per-frame lists it is in, as bits.
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  bool enabled = true;
  bool live = false;
  bool awakened = false;
  bool started = false;  ///< From the first for a component without a start hook.
  bool destroyHookRan = false;
};

}  // namespace engine
