#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/entity.h"

// The engine's own bookkeeping behind `Entity`, `Component` and `Scenes`. Nothing outside the engine includes it.
namespace engine::detail {

void ReportHookFailure(const Component& component, const char* hookName, const std::exception& error);

template <class Hook>
void RunHook(const Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    ReportHookFailure(component, hookName, error);
  }
}

/// The live components that have one per-frame hook, in order of creation. It never changes while it is walked:
/// newcomers wait for the next walk, and leavers are skipped until they are swept out.
class HookList {
 public:
  explicit HookList(std::uint8_t bit) : bit(bit) {}

  void Add(Component& component);
  void NoteLeaver() { hasLeavers = true; }
  /// Must run before a component that was in the list is freed.
  void Sweep();
  const std::vector<Component*>& Prepare();

 private:
  std::vector<Component*> members;
  std::vector<Component*> newcomers;
  std::uint8_t bit;
  bool hasLeavers = false;
};

class World {
 public:
  World();
  static World& Get();

  void RunStartHooks();
  void RunUpdateHooks();
  void RunLateHooks();
  void DestroyPending();
  void LoadPendingScene();
  /// With hooks, the scene's objects first.
  void DestroyEverything();
  /// Frees every object without running a hook.
  void Drop();

  std::unique_ptr<Entity> keptRoot;
  std::unique_ptr<Entity> sceneRoot;

  std::vector<Ref<Component>> awaitingStart;
  HookList updates{1};
  HookList lateUpdates{2};
  std::uint64_t componentsCreated = 0;

  std::vector<Ref<Entity>> doomedEntities;

  std::map<std::string, Template> scenes;
  std::string activeScene;
  std::optional<std::string> pendingScene;

 private:
  static void RunDestroyHook(Component& component);
  void DestroyChildren(Entity& root);
};

}  // namespace engine::detail
