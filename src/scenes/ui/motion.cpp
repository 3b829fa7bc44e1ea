/*
 * Makes each motion a looping clip with a single track, whose empty path means the entity itself.
 * The first and last keys show the same pose, so the loop has no jump.
 */
#include "scenes/ui/motion.h"

#include "engine/motion/animator.h"

namespace ui {
namespace {

Entity& Loop(Entity& entity, Property property, Curve curve) {
  Clip clip{.name = "loop", .tracks = {{"", property, std::move(curve)}}, .loop = true};
  entity.Add<Animator>(AnimatorGraph{.clips = {std::move(clip)}});
  return entity;
}

}  // namespace

Entity& Turn(Entity& entity, double secondsPerTurn) {
  // Linear easing keeps the speed even where one turn meets the next.
  return Loop(entity, Property::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}});
}

Entity& Bob(Entity& entity, double height, double seconds) {
  return Loop(entity, Property::Y, {{0, 0}, {seconds / 2, height}, {seconds, 0}});
}

Entity& Pulse(Entity& entity, double growth, double seconds) {
  return Loop(entity, Property::Scale, {{0, 1}, {seconds / 2, 1 + growth}, {seconds, 1}});
}

Entity& Wiggle(Entity& entity, double everySeconds) {
  // The rest comes first: with 3 seconds, the shake runs from 2.4 to 3. Below 0.6 the rest is
  // gone, and the shake still takes its full 0.6.
  const double start = std::max(0.0, everySeconds - 0.6);
  return Loop(
      entity, Property::Rotation,
      {{start, 0}, {start + 0.1, 9}, {start + 0.22, -9}, {start + 0.34, 6}, {start + 0.46, -4}, {start + 0.6, 0}});
}

}  // namespace ui
