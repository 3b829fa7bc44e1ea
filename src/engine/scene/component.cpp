/*
 * Decides when a component's hooks run. `Refresh` runs on attachment and when the entity's
 * activity changes, and `SetEnabled` calls it once the component has awakened. It compares the
 * state now wanted with `live` and goes on to the enable or disable side only if they differ. The
 * per-frame lists and the queue for `Start` are shared through `World`.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Empties the slot as it reads it, so one `Entity::Add` serves one component and a constructor
// called any other way throws.
Entity& Claim(Entity*& host) {
  if (host == nullptr) throw std::logic_error("a component is made only by Entity::Add");
  return *std::exchange(host, nullptr);
}

}  // namespace

using detail::RunHook;
using detail::World;

Component::Component() : entity(Claim(Entity::addingTo)), creationOrder(World::Get().componentsCreated++) {}

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value && awakened) Refresh();
}

void Component::Refresh() {
  if (entity.ActiveInHierarchy() && !std::exchange(awakened, true)) RunHook(*this, "Awake", [this] { Awake(); });

  // Worked out after `Awake`, which may itself have disabled the component or deactivated the
  // entity.
  const bool shouldLive = enabled && entity.ActiveInHierarchy();
  if (std::exchange(live, shouldLive) == shouldLive) return;
  World& world = World::Get();
  if (shouldLive) {
    if (!started) world.awaitingStart.emplace_back(this);
    if (hasUpdate) world.updates.Add(*this);
    if (hasLateUpdate) world.lateUpdates.Add(*this);
    RunHook(*this, "OnEnable", [this] { OnEnable(); });
  } else {
    if (hasUpdate) world.updates.NoteLeaver();
    if (hasLateUpdate) world.lateUpdates.NoteLeaver();
    RunHook(*this, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (entity.ActiveInHierarchy()) return detail::StartRoutine(*this, std::move(routine));
  Log::Debug("A routine was not started on the inactive {}", entity.Path());
  return {};
}

void Component::StopAllRoutines() {
  if (routineCount > 0) detail::StopRoutinesOf(*this);
}

}  // namespace engine
