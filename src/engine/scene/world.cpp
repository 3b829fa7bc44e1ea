/*
 * Runs component hooks, frees doomed entities and switches scenes for the objects under two roots,
 * one kept and one emptied for each new scene. The per-frame hooks walk a HookList, which holds
 * raw pointers, so both lists must be swept before an entity is deleted. DestroyPending first runs
 * the destruction hooks of what waits in doomedEntities and then frees it. Scenes::Load only notes
 * a name; LoadPendingScene does the switch later.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace detail {

void ReportHookFailure(const Component& component, const char* hookName, const std::exception& error) {
  Failures::Report(fmt::format("{} on {}: {}", hookName, component.entity.Path(), error.what()));
}

void HookList::Add(Component& component) {
  if ((component.hookLists & bit) != 0) return;
  component.hookLists |= bit;
  newcomers.push_back(&component);
}

void HookList::Sweep() {
  if (!std::exchange(hasLeavers, false)) return;
  const auto leaves = [this](Component* component) {
    // Clearing the bit lets Add list the component again if it comes back to life.
    if (!component->live) component->hookLists &= ~bit;
    return !component->live;
  };
  std::erase_if(members, leaves);
  std::erase_if(newcomers, leaves);
}

const std::vector<Component*>& HookList::Prepare() {
  Sweep();
  for (Component* newcomer : newcomers) {
    // Sorting by creation order puts a component that returns back in its old place: with orders
    // 2, 5 and 9 listed, a newcomer of order 4 goes before 5.
    const auto place = std::ranges::upper_bound(members, newcomer->creationOrder, {}, &Component::creationOrder);
    members.insert(place, newcomer);
  }
  newcomers.clear();
  return members;
}

World::World() : keptRoot(new Entity({}, nullptr)), sceneRoot(new Entity({}, nullptr)) {}

World& World::Get() {
  static auto& world = RunStatic<World>();
  return world;
}

void World::RunStartHooks() {
  while (!awaitingStart.empty()) {
    // The list is swapped out before the walk, because a Start hook may add to it; the outer loop
    // then starts those in the same call.
    for (Component* component : std::exchange(awaitingStart, {})) {
      // The exchange comes last, so a component that is not live is passed over without being
      // marked as started.
      if (component == nullptr || !component->live || std::exchange(component->started, true)) continue;
      RunHook(*component, "Start", [&] { component->Start(); });
    }
  }
}

void World::RunUpdateHooks() {
  for (Component* component : updates.Prepare()) {
    if (component->live && component->started) RunHook(*component, "Update", [&] { component->Update(); });
  }
}

void World::RunLateHooks() {
  for (Component* component : lateUpdates.Prepare()) {
    if (component->live && component->started) RunHook(*component, "LateUpdate", [&] { component->LateUpdate(); });
  }
}

void World::RunDestroyHook(Component& component) {
  // The flag is set before the hook runs, so OnDestroy runs at most once, and not for a component
  // that was never awakened.
  if (!component.awakened || std::exchange(component.destroyHookRan, true)) return;
  RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::DestroyPending() {
  if (doomedEntities.empty()) return;

  // First every hook, which may doom more; only then is anything freed.
  for (std::size_t done = 0; done < doomedEntities.size(); ++done) {
    if (Entity* entity = doomedEntities[done]) {
      entity->heldInactive = true;
      entity->RefreshActivity();
      for (Component* component : entity->GetAllInChildren<Component>(true)) RunDestroyHook(*component);
    }
  }

  // The lists must let go of dead components here, since the deletes below would leave their
  // pointers dangling.
  updates.Sweep();
  lateUpdates.Sweep();
  for (Entity* entity : std::exchange(doomedEntities, {})) {
    if (entity == nullptr) continue;
    std::erase(entity->parent->children, entity);
    delete entity;
  }
}

void World::DestroyChildren(Entity& root) {
  // What a destruction hook creates at the top of the scene stays inactive and goes in the next round.
  root.heldInactive = true;
  root.RefreshActivity();
  while (!root.children.empty()) {
    for (Entity* child : root.children) child->Destroy();
    DestroyPending();
  }
}

void World::LoadPendingScene() {
  if (!pendingScene) return;
  std::string name = *pendingScene;
  // Name and request are taken before any hook runs, so a Load called from a destruction hook or
  // from the new scene's template stays pending for the next call.
  pendingScene.reset();
  DestroyChildren(*sceneRoot);
  Sprite::ForgetPreloads();
  activeScene = std::move(name);
  // DestroyChildren left the root held inactive, so the scene is built whole before the lines
  // below activate it.
  Guarded(activeScene.c_str(), [&] { scenes.at(activeScene)(*sceneRoot); });
  sceneRoot->heldInactive = false;
  sceneRoot->RefreshActivity();
  DestroyPending();
}

void World::DestroyEverything() {
  DestroyChildren(*sceneRoot);
  DestroyChildren(*keptRoot);
}

void World::Drop() {
  // reset stores the new root before it deletes the old one.
  sceneRoot.reset(new Entity({}, nullptr));
  keptRoot.reset(new Entity({}, nullptr));
}

}  // namespace detail

using detail::World;

void Scenes::Register(std::string name, Template build) { World::Get().scenes[std::move(name)] = std::move(build); }

bool Scenes::Exists(const std::string& name) { return World::Get().scenes.contains(name); }

void Scenes::Load(const std::string& name) {
  if (!Exists(name)) throw std::invalid_argument("there is no scene named " + name);
  World::Get().pendingScene = name;
}

bool Scenes::IsLoading() { return World::Get().pendingScene.has_value(); }

const std::string& Scenes::ActiveName() { return World::Get().activeScene; }

std::array<Entity*, 2> Scenes::Roots() { return {World::Get().keptRoot.get(), World::Get().sceneRoot.get()}; }

}  // namespace engine
