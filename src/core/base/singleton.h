#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "core/prelude.h"
#include "engine/scene/scenes.h"

/// The name of a class without its namespace.
std::string ShortTypeName(const std::type_info& type);

/// A plain object that is made on first use and lasts for the run.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static std::optional<T>& instance = RunStatic<std::optional<T>>();
    if (!instance) instance.emplace();
    return *instance;
  }
};

/// A component of which one is kept across scenes; a second copy destroys its own object.
/// A subclass that overrides `Awake` calls this one first, and goes on only if `IsRegistered`.
template <class T>
class ComponentSingleton : public Component {
 public:
  /// Finds the component in the scene, or else makes it with its default values.
  static T& Instance() { return FindOrCreate("", ""); }
  /// The registered component, or nothing; it never makes one.
  static Ref<T> Existing() { return instance; }

  void Awake() override {
    if (instance && !IsRegistered()) {
      entity.Destroy();
      return;
    }
    instance = static_cast<T*>(this);
    entity.KeepAcrossScenes();
  }

 protected:
  bool IsRegistered() const { return instance.Get() == this; }

  static T& FindOrCreate(const char* namePrefix, const char* nameSuffix) {
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) instance = Entity::Create(namePrefix + ShortTypeName(typeid(T)) + nameSuffix).template Add<T>();
    return *instance;
  }

  static inline Ref<T> instance;
};

/// Also tells whether it exists, for callers that must not bring it back while the game shuts down.
template <class T>
class TrackedComponentSingleton : public ComponentSingleton<T> {
 public:
  static bool IsInstanceExisting() { return CurrentState() == State::Existing; }
  static bool IsInstanceDestroyed() { return CurrentState() == State::Destroyed; }

  void Awake() override {
    ComponentSingleton<T>::Awake();
    if (this->IsRegistered()) CurrentState() = State::Existing;
  }
  void OnDestroy() override { CurrentState() = State::Destroyed; }

 private:
  enum class State { NeverMade, Existing, Destroyed };

  static State& CurrentState() {
    static State& state = RunStatic(State::NeverMade);
    return state;
  }
};

/// A service that lives for the whole run, with a start-up step that only the registered copy takes.
template <class T>
class DaxSingleton : public ComponentSingleton<T> {
 public:
  static T& Instance() { return ComponentSingleton<T>::FindOrCreate("[", "]"); }

  void Awake() override {
    ComponentSingleton<T>::Awake();
    if (this->IsRegistered()) Init();
  }

 protected:
  virtual void Init() {}
};

/// Keeps its object across scene loads.
class PreventDestroyingOnLoad : public Component {
 public:
  void Awake() override { entity.KeepAcrossScenes(); }
};
