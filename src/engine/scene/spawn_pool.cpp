/*
 * Hands out copies of named templates and takes them back for reuse. `Take` finds an idle copy or
 * has `Make` build one, `HandOut` activates it and runs its spawn hooks, and `Despawn` undoes this
 * and puts the copy at the back of its entry's idle queue. The `Member` on a copy ties it to its
 * pool and holds the transform to restore. Delayed returns wait in `timedReturns` until `Update`
 * finds them due.
 */
#include "engine/scene/spawn_pool.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/base/time.h"
#include "engine/motion/scheduler.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

auto& pools = RunStatic<std::vector<Ref<SpawnPool>>>();

}  // namespace

/// Marks a pooled copy, and remembers how its template left it.
class SpawnPool::Member final : public Component {
 public:
  // Reads the transform on construction, so it must be added after the template has set its
  // fields, as `Make` does.
  Member(SpawnPool& pool, Entry& entry)
      : pool(pool),
        entry(entry),
        position(entity.LocalPosition()),
        scale(entity.LocalScale()),
        rotation(entity.LocalRotation()),
        depth(entity.depth),
        viewLayer(entity.viewLayer) {}

  void RestoreTransform() {
    entity.SetLocalPosition(position).SetLocalScale(scale).SetLocalRotation(rotation);
    entity.depth = depth;
    entity.viewLayer = viewLayer;
  }

  /// The components of the copy, without those of other pooled objects that hang under it for the moment.
  std::vector<Component*> Parts() const {
    std::vector<Component*> parts;
    AddParts(entity, parts);
    return parts;
  }

  static Member* On(const Entity& object) {
    for (const auto& component : object.Components()) {
      if (auto* member = dynamic_cast<Member*>(component.get())) return member;
    }
    return nullptr;
  }

  Ref<SpawnPool> pool;
  Entry& entry;  ///< Valid while `pool` is.
  // Counts the times the copy was handed out, so that a delayed return can tell its own outing
  // from a later one.
  int outing = 0;
  bool spawned = false;

 private:
  static void AddParts(const Entity& object, std::vector<Component*>& parts) {
    for (const auto& component : object.Components()) parts.push_back(component.get());
    for (const Entity* child : object.Children()) {
      // A child with a `Member` of its own gets its hooks from its own spawn and return, so its
      // whole subtree is left out.
      if (On(*child) == nullptr) AddParts(*child, parts);
    }
  }

  Vec2 position;
  Vec2 scale;
  double rotation;
  double depth;
  int viewLayer;
};

Ref<SpawnPool> SpawnPool::Find(std::string_view name) {
  for (SpawnPool* pool : pools) {
    if (pool != nullptr && pool->entity.name == name) return pool;
  }
  return {};
}

// Called early by `Set`, since a component that is created before the pool may already ask for it.
void SpawnPool::Awake() {
  // Takes out this pool's own listing too, as `Awake` can run twice: from `Set` and as the
  // creation hook.
  std::erase_if(pools, [this](const Ref<SpawnPool>& pool) { return !pool || pool == this; });
  pools.emplace_back(this);
}

void SpawnPool::Set(std::string name, Template build, int preload) {
  if (entries.empty()) Awake();
  Entry& entry = entries[std::move(name)];
  entry.build = std::move(build);
  entry.preload = std::max(entry.preload, preload);
  // Idle copies were built by the previous template, so they are destroyed rather than handed out
  // again.
  for (Member* outdated : std::exchange(entry.idle, {})) {
    if (outdated != nullptr) outdated->entity.Destroy();
  }
}

std::vector<std::string> SpawnPool::Names() const {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& [name, entry] : entries) names.push_back(name);
  return names;
}

void SpawnPool::SetUp() {
  for (auto& [name, entry] : entries) {
    while (std::ssize(entry.idle) < entry.preload) entry.idle.emplace_back(Make(name, entry));
  }
}

SpawnPool::Member& SpawnPool::Make(const std::string& name, Entry& entry) {
  const Template buildInactive = [&](Entity& copy) {
    entry.build(copy);
    // Switched off before `Instantiate` lifts its hold, so no hook runs here. The components first
    // wake when `HandOut` activates the copy.
    copy.SetActive(false);
  };
  Member& member = Entity::Instantiate(name, buildInactive, &entity).Add<Member>(*this, entry);
  members.emplace_back(member);
  return member;
}

// The copy that has been idle longest goes first, so whoever still holds a returned one is least likely to meet it.
SpawnPool::Member& SpawnPool::Take(std::string_view name) {
  const auto found = entries.find(name);
  if (found == entries.end()) {
    throw std::invalid_argument(fmt::format("the pool {} has no template \"{}\"", entity.name, name));
  }
  Entry& entry = found->second;
  while (!entry.idle.empty()) {
    Member* member = entry.idle.front();
    entry.idle.pop_front();
    // An idle copy can be destroyed like any other object; it is then null, or doomed until the
    // end of the frame.
    if (member == nullptr || member->entity.IsBeingDestroyed()) continue;
    // Someone may have moved or tweened it after its return.
    tween::KillTree(member->entity);
    // Comes before the restore, because a move to another parent can shift the local position to
    // follow the new anchor point.
    member->entity.SetParent(&entity, false);
    member->RestoreTransform();
    return *member;
  }
  return Make(found->first, entry);
}

Entity& SpawnPool::HandOut(Member& member) {
  // Both are set before activation, so a hook that runs on waking already sees a spawned copy and
  // may return it.
  member.spawned = true;
  ++member.outing;
  member.entity.SetActive(true);
  for (Component* part : member.Parts()) detail::RunHook(*part, "OnSpawned", [&] { part->OnSpawned(); });
  return member.entity;
}

Entity& SpawnPool::Spawn(std::string_view name) { return HandOut(Take(name)); }

Entity& SpawnPool::Spawn(std::string_view name, Vec2 position) {
  Member& member = Take(name);
  // Placed while still inactive, so `Awake` and `OnEnable` already find the copy at its position.
  member.entity.SetPosition(position);
  return HandOut(member);
}

void SpawnPool::Despawn(Entity& object) {
  Member* member = Member::On(object);
  if (member == nullptr || !member->pool) {
    object.Destroy();
    return;
  }
  // Cleared before the hooks run, so a second return, even from within `OnDespawned`, does nothing
  // and the copy enters the idle queue once.
  if (!std::exchange(member->spawned, false)) return;
  for (Component* part : member->Parts()) detail::RunHook(*part, "OnDespawned", [&] { part->OnDespawned(); });
  tween::KillTree(object);
  object.SetActive(false);
  object.SetParent(&member->pool->entity, false);
  member->entry.idle.emplace_back(member);
}

void SpawnPool::Despawn(Entity& object, double seconds) {
  Member* member = Member::On(object);
  if (member == nullptr || !member->pool) {
    tween::Delay(object, seconds, [&object] { object.Destroy(); });
  } else if (member->spawned) {
    // Stores the current outing. If the copy is returned early in outing 3 and spawned again as
    // outing 4, `Update` finds 3 against 4 and drops the entry.
    member->pool->timedReturns.push_back({member, member->outing, Time::Now() + seconds});
  }
}

bool SpawnPool::IsSpawned(const Entity& object) {
  const Member* member = Member::On(object);
  return member != nullptr && member->spawned;
}

std::vector<Ref<Entity>> SpawnPool::Spawned() const {
  std::vector<Ref<Entity>> objects;
  for (Member* member : members) {
    if (member != nullptr && member->spawned) objects.emplace_back(member->entity);
  }
  return objects;
}

void SpawnPool::Update() {
  for (std::size_t i = 0; i < timedReturns.size();) {
    // A copy, taken because the entry is erased before `Despawn`, whose hooks may themselves
    // change `timedReturns`. After an erase `i` stays put, since the next entry has moved into its
    // place.
    const TimedReturn timed = timedReturns[i];
    if (timed.time > Time::Now() + detail::kTimeTolerance) {
      ++i;
      continue;
    }
    timedReturns.erase(timedReturns.begin() + static_cast<std::ptrdiff_t>(i));
    if (timed.member && timed.member->outing == timed.outing) Despawn(timed.member->entity);
  }
}

}  // namespace engine
