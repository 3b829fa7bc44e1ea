/*
 * Keeps the tree of entities and spreads activity through it. `activeInHierarchy` combines an
 * entity's own switch, the hold during a template build and the parent's state. `SetActive`,
 * `SetParent` and `Instantiate` end in `RefreshActivity`, which first updates the subtree and then
 * lets the changed components run their hooks. A parent deletes its children with itself, while
 * `Destroy` only queues an entity in the shared `World`.
 */
#include "engine/scene/entity.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

using detail::World;

Entity::Entity(std::string name, Entity* parent)
    : name(std::move(name)), activeInHierarchy(parent == nullptr || parent->activeInHierarchy), parent(parent) {
  if (parent == nullptr) return;
  parent->children.push_back(this);
  FollowParentRect();
}

Entity::~Entity() {
  for (const Entity* child : std::exchange(children, {})) delete child;
}

Entity& Entity::Create(std::string name, Entity* parent) {
  return *new Entity(std::move(name), parent != nullptr ? parent : World::Get().sceneRoot.get());
}

Entity& Entity::Instantiate(std::string name, const Template& build, Entity* parent) {
  Entity& entity = Create(std::move(name), parent);
  // The hold keeps components added by `build` from waking one by one in a half-built tree. If
  // `build` throws, the hold stays on, so the remains run no hooks while they wait to be
  // destroyed.
  entity.heldInactive = true;
  entity.activeInHierarchy = false;
  try {
    build(entity);
  } catch (...) {
    entity.Destroy();
    throw;
  }
  entity.heldInactive = false;
  entity.RefreshActivity();
  return entity;
}

void Entity::Destroy() {
  if (parent == nullptr) throw std::logic_error("the root of a scene cannot be destroyed");
  // The flag lets an entity into the queue once, however often `Destroy` is called.
  if (!std::exchange(doomed, true)) World::Get().doomedEntities.emplace_back(this);
}

bool Entity::IsBeingDestroyed() const { return doomed || (parent != nullptr && parent->IsBeingDestroyed()); }

void Entity::KeepAcrossScenes() {
  Entity* keptRoot = World::Get().keptRoot.get();
  if (parent != keptRoot) SetParent(keptRoot);
}

bool Entity::IsKeptAcrossScenes() const { return IsWithin(*World::Get().keptRoot); }

void Entity::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

// The whole tree changes state before any hook runs, so that a hook finds its neighbours active too.
void Entity::RefreshActivity() {
  std::vector<Component*> changed;
  SpreadActivity(changed);
  // `changed` is a snapshot, so hooks may add components or children during the loop. `Refresh`
  // reads the current state, so a component whose entity an earlier hook has switched back is
  // handled by what holds now.
  for (Component* component : changed) {
    if (!component->entity.activeInHierarchy) component->StopAllRoutines();
    component->Refresh();
  }
}

void Entity::SpreadActivity(std::vector<Component*>& changed) {
  const bool active = activeSelf && !heldInactive && (parent == nullptr || parent->activeInHierarchy);
  // An unchanged entity ends the walk: its descendants depend on it and on their own switches, so
  // nothing below it changes either.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) changed.push_back(component.get());
  for (Entity* child : children) child->SpreadActivity(changed);
}

Component& Entity::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.Refresh();
  return attached;
}

Component* Entity::FindComponent(bool (*matches)(Component&)) const {
  for (const auto& component : components) {
    if (matches(*component)) return component.get();
  }
  return nullptr;
}

Component* Entity::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& stop) const {
  for (const auto& component : components) {
    if (stop(*component)) return component.get();
  }
  // The switch of the starting entity is not tested, only those of its descendants. An inactive
  // child hides its whole subtree unless `includeInactive` is set.
  for (const Entity* child : children) {
    if (!includeInactive && !child->activeSelf) continue;
    if (Component* found = child->VisitComponents(includeInactive, stop)) return found;
  }
  return nullptr;
}

// The nameless roots have no parent, so a top object reports nothing instead of exposing its root.
Ref<Entity> Entity::Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }

void Entity::SetParent(Entity* newParent, bool keepWorldTransform) {
  if (newParent == nullptr) newParent = (IsKeptAcrossScenes() ? World::Get().keptRoot : World::Get().sceneRoot).get();
  if (newParent == parent) return;
  if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become a part of itself");

  // The world values must be read before the move, since they are derived from the old parent.
  const Vec2 position = Position();
  const double rotation = Rotation();
  const Vec2 scale = WorldScale();
  const Vec2 oldParentScale = parent->WorldScale();

  std::erase(parent->children, this);
  parent = newParent;
  parent->children.push_back(this);
  MarkWorldStale();
  FollowParentRect();

  // `SetPosition` inverts the parent's transform, so under a flat one the local values are left as
  // they are.
  if (keepWorldTransform && !parent->ToWorld().IsFlat()) {
    SetPosition(position).SetRotation(rotation);
    // A local scale of 1 under a parent of scale 2 is 2 in the world; under a new parent of scale
    // 4 it becomes 2 / 4 = 0.5.
    if (parent->WorldScale() != oldParentScale) SetLocalScale(scale / parent->WorldScale());
  }
  RefreshActivity();
}

Ref<Entity> Entity::Find(std::string_view path) const {
  // For "panel/title" the slash is at 5: the child "panel" is matched and then searched for
  // "title". The first child with a matching name decides the result; a later sibling of the same
  // name is not tried.
  const std::size_t slash = path.find('/');
  for (Entity* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? Ref<Entity>(child) : child->Find(path.substr(slash + 1));
  }
  return {};
}

int Entity::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Entity::SetSiblingIndex(int index) {
  // Removed first, so the index counts the other siblings. Among four children, index 9 is clamped
  // to 3, which is the last place.
  std::erase(parent->children, this);
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

bool Entity::IsWithin(const Entity& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

std::string Entity::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

int Entity::EffectiveViewLayer() const {
  if (viewLayer != kParentsViewLayer) return viewLayer;
  return parent != nullptr ? parent->EffectiveViewLayer() : 0;
}

}  // namespace engine
