#pragma once

#include <functional>

#include "engine/base/action.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/motion/curve.h"

namespace engine {

class Entity;
class Renderer;
class CanvasGroup;
namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
constexpr int kLoopForever = -1;

/// A handle to a running tween; on one that has ended, every operation does nothing.
///
/// A tween reads its start value when its delay ends, and eases out-quad unless told otherwise. It ends silently when
/// its target is destroyed or returned to a pool; deactivating the target does not stop it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<detail::TweenState> state) : state(state) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(double seconds) const;
  /// `count` passes in all, or `kLoopForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on real time, whatever the time scale.
  Tween SetUnscaled() const;

  /// When the delay has ended.
  Tween OnStart(Owner owner, std::function<void()> callback) const;
  /// Not called for a tween that was killed. Replaces an earlier one.
  Tween OnComplete(Owner owner, std::function<void()> callback) const;
  Tween OnComplete(Action<> callback) const;

  bool IsActive() const;
  void Kill() const;

 protected:
  Ref<detail::TweenState> state;

 private:
  friend class Sequence;
};

/// Tweens and callbacks on one timeline, which is linear. Set each tween up before handing it over.
class Sequence : public Tween {
 public:
  /// `target` is what the sequence is killed with.
  explicit Sequence(const Tracked& target);

  /// After everything so far.
  Sequence Append(Tween tween) const;
  /// Beside the tween appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(double time, Tween tween) const;
  Sequence AppendCallback(Owner owner, std::function<void()> callback) const;
};

namespace tween {

/// The tween that all others are made of. `begin` runs when the delay ends and returns the function that is then
/// given the eased progress on every frame.
Tween Custom(const Tracked& target, double seconds, std::function<std::function<void(double)>()> begin);

/// Takes a value from what `get` reads to `end`. The functions may capture the target by reference.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T end, double seconds) {
  return Custom(target, seconds, [=]() -> std::function<void(double)> {
    return [=, start = T(get())](double progress) { set(progress == 1 ? end : Lerp(start, end, progress)); };
  });
}

/// Gives `set` the numbers from `from` to `to`.
Tween Value(const Tracked& target, double from, double to, double seconds, std::function<void(double)> set);

/// Calls back after a time, also while the target is inactive.
Tween Delay(const Tracked& target, double seconds, std::function<void()> callback);

Tween Move(Entity& entity, Vec2 worldPosition, double seconds);
Tween MoveX(Entity& entity, double worldX, double seconds);
Tween MoveY(Entity& entity, double worldY, double seconds);
Tween LocalMove(Entity& entity, Vec2 position, double seconds);
Tween LocalMoveX(Entity& entity, double x, double seconds);
Tween LocalMoveY(Entity& entity, double y, double seconds);
Tween AnchoredMove(Entity& entity, Vec2 position, double seconds);
Tween Scale(Entity& entity, Vec2 scale, double seconds);
Tween Scale(Entity& entity, double scale, double seconds);
/// To a local angle in degrees, through every angle between: from 0 to 720 is two turns.
Tween Rotate(Entity& entity, double degrees, double seconds);
Tween Tint(Renderer& renderer, Color color, double seconds);
Tween Fade(Renderer& renderer, double alpha, double seconds);
Tween Fade(CanvasGroup& group, double alpha, double seconds);

struct ShakeOptions {
  double seconds = 0.3;
  double strength = 3;
  int vibrato = 10;        ///< Jolts a second.
  double randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
};
/// Jolts the local position, fading out. Shakes may overlap each other; the object still ends where it began.
Tween Shake(Entity& entity, ShakeOptions options);

/// Kills the tweens of exactly this target: an entity's own, not those of its renderers or children.
void Kill(const Tracked& target);
/// Kills the tweens of an entity, its descendants and all their components.
void KillTree(const Entity& entity);
/// Kills every tween but those of objects that are kept across scenes.
void KillAllInScene();
bool IsTweening(const Tracked& target);

}  // namespace tween
}  // namespace engine
