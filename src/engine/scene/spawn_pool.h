#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/entity.h"

namespace engine {

/// Hands out copies of named templates and takes them back for reuse. The pool bears the name of its entity.
/// A `Ref` to a returned object stays true; ask `IsSpawned` where that matters.
class SpawnPool : public Component {
 public:
  /// The pool of that name in the running scene, or nothing.
  static Ref<SpawnPool> Find(std::string_view name);

  /// Adds an entry, or gives an entry another template. `SetUp` makes `preload` copies ahead of their use.
  void Set(std::string name, Template build, int preload = 0);
  bool Has(std::string_view name) const { return entries.contains(name); }
  std::vector<std::string> Names() const;
  void SetUp();

  /// An active copy under the pool's entity, with the template's transform. Throws for an unknown name.
  Entity& Spawn(std::string_view name);
  /// The same, already at `position` when its hooks run.
  Entity& Spawn(std::string_view name, Vec2 position);

  /// Stops the object's routines and tweens, cancels its timed return and deactivates it. A second return is ignored.
  /// The object goes to the pool that made it; one that no pool made is destroyed.
  static void Despawn(Entity& object);
  /// Returns it after a time, unless it has been returned by then.
  static void Despawn(Entity& object, double seconds);
  static bool IsSpawned(const Entity& object);
  /// The objects that are out now.
  std::vector<Ref<Entity>> Spawned() const;

  void Awake() override;
  void Update() override;

 private:
  class Member;
  struct Entry {
    Template build;
    int preload = 0;
    std::deque<Ref<Member>> idle;
  };
  struct TimedReturn {
    Ref<Member> member;
    int outing = 0;
    double time = 0;
  };

  Member& Make(const std::string& name, Entry& entry);
  Member& Take(std::string_view name);
  static Entity& HandOut(Member& member);

  std::map<std::string, Entry, std::less<>> entries;
  std::vector<Ref<Member>> members;
  std::vector<TimedReturn> timedReturns;
};

}  // namespace engine
