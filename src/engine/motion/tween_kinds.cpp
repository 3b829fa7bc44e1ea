/*
 * Builds the ready-made tweens from To and Custom. Most are a pair of small functions, one that
 * reads a value and one that writes it, made from an entity's accessors or a reference to a field.
 * To calls the reader when the delay ends, so a tween sets out from wherever the object is by
 * then. The functions hold plain references, which works because a tween stops calling them once
 * its target is gone.
 */
#include <vector>

#include "engine/base/random.h"
#include "engine/draw/renderer.h"
#include "engine/motion/tween.h"
#include "engine/scene/entity.h"

namespace engine::tween {
namespace {

/// A vector of an entity, by its accessors.
struct Vector {
  Vec2 (Entity::*get)() const;
  Entity& (Entity::*set)(Vec2);
};

constexpr Vector kPosition{&Entity::Position, &Entity::SetPosition};
constexpr Vector kLocalPosition{&Entity::LocalPosition, &Entity::SetLocalPosition};
constexpr Vector kAnchoredPosition{&Entity::AnchoredPosition, &Entity::SetAnchoredPosition};
constexpr Vector kScale{&Entity::LocalScale, &Entity::SetLocalScale};
constexpr int kX = 0;
constexpr int kY = 1;

Tween Whole(Entity& entity, Vector vector, Vec2 end, double seconds) {
  const auto get = [&entity, vector] { return (entity.*vector.get)(); };
  const auto set = [&entity, vector](Vec2 value) { (entity.*vector.set)(value); };
  return To(entity, get, set, end, seconds);
}

Tween OneAxis(Entity& entity, Vector vector, int axis, double end, double seconds) {
  const auto get = [&entity, vector, axis] { return (entity.*vector.get)()[axis]; };
  const auto set = [&entity, vector, axis](double value) {
    // Reads the whole vector afresh on every call and changes one axis, so a MoveX and a MoveY can
    // run side by side on one entity.
    Vec2 whole = (entity.*vector.get)();
    whole[axis] = value;
    (entity.*vector.set)(whole);
  };
  return To(entity, get, set, end, seconds);
}

/// `field` is a member of `target`.
template <class T>
Tween Field(const Tracked& target, T& field, T end, double seconds) {
  // Returns a copy, so the start value stays fixed while the field changes.
  const auto get = [&field] { return field; };
  const auto set = [&field](T value) { field = value; };
  return To(target, get, set, end, seconds);
}

}  // namespace

Tween Value(const Tracked& target, double from, double to, double seconds, std::function<void(double)> set) {
  // The start is given rather than read, so the delay has no influence on it.
  const auto get = [from] { return from; };
  return To(target, get, std::move(set), to, seconds);
}

Tween Delay(const Tracked& target, double seconds, std::function<void()> callback) {
  // With no `begin` there is nothing to show; the tween just lets time pass and then completes.
  return Custom(target, seconds, nullptr).OnComplete(target, std::move(callback));
}

Tween Move(Entity& entity, Vec2 worldPosition, double seconds) {
  return Whole(entity, kPosition, worldPosition, seconds);
}

Tween MoveX(Entity& entity, double worldX, double seconds) { return OneAxis(entity, kPosition, kX, worldX, seconds); }

Tween MoveY(Entity& entity, double worldY, double seconds) { return OneAxis(entity, kPosition, kY, worldY, seconds); }

Tween LocalMove(Entity& entity, Vec2 position, double seconds) {
  return Whole(entity, kLocalPosition, position, seconds);
}

Tween LocalMoveX(Entity& entity, double x, double seconds) { return OneAxis(entity, kLocalPosition, kX, x, seconds); }

Tween LocalMoveY(Entity& entity, double y, double seconds) { return OneAxis(entity, kLocalPosition, kY, y, seconds); }

Tween AnchoredMove(Entity& entity, Vec2 position, double seconds) {
  return Whole(entity, kAnchoredPosition, position, seconds);
}

Tween Scale(Entity& entity, Vec2 scale, double seconds) { return Whole(entity, kScale, scale, seconds); }

Tween Scale(Entity& entity, double scale, double seconds) { return Scale(entity, {scale, scale}, seconds); }

Tween Rotate(Entity& entity, double degrees, double seconds) {
  const auto get = [&entity] { return entity.LocalRotation(); };
  // The angle is interpolated as a plain number and takes no shortest way: from 350 to 10 it turns
  // back through 340 degrees.
  const auto set = [&entity](double angle) { entity.SetLocalRotation(angle); };
  return To(entity, get, set, degrees, seconds);
}

Tween Tint(Renderer& renderer, Color color, double seconds) { return Field(renderer, renderer.color, color, seconds); }

Tween Fade(Renderer& renderer, double alpha, double seconds) {
  // Refers to the alpha alone, so the other channels can change meanwhile. Tint writes the whole
  // color.
  return Field(renderer, renderer.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, double alpha, double seconds) { return Field(group, group.alpha, alpha, seconds); }

Tween Shake(Entity& entity, ShakeOptions options) {
  // At least two jolts, however short the shake. The default options give 10 * 0.3, so 3.
  const int jolts = std::max(2, static_cast<int>(options.vibrato * options.seconds));
  // The offsets begin and end at zero, which brings the object back to where it would be without
  // the shake.
  std::vector<Vec2> stops{Vec2{}};
  double angle = Random::Cosmetic().Range(0.0, 360.0);
  for (int i = 0; i < jolts; ++i) {
    // Each jolt is weaker than the last: with 3 jolts and strength 3, the factors are 3, 2 and 1.
    stops.push_back(Direction(angle) * options.strength * (1 - static_cast<double>(i) / jolts));
    angle += 180 + Random::Cosmetic().Range(-options.randomness, options.randomness);
  }
  stops.emplace_back();

  // `applied` is the offset now contained in the position. It lives in the function itself and is
  // kept between frames.
  const auto jolt = [&entity, stops, applied = Vec2{}](double progress) mutable {
    // An ease set later may leave the range from 0 to 1, which would lead outside `stops`.
    const double along = Clamp01(progress) * static_cast<double>(stops.size() - 1);
    // Leaves room for the stop after it. With 5 stops, progress 1 gives `along` 4 but `from` 3,
    // and the full step leads to the last stop.
    const std::size_t from = std::min(static_cast<std::size_t>(along), stops.size() - 2);
    const Vec2 offset = Lerp(stops[from], stops[from + 1], along - static_cast<double>(from));
    // Swaps the previous offset for the new one instead of setting a position, so other movement
    // and further shakes add up. Going from an offset of 2 to 1 moves the object by -1.
    entity.SetLocalPosition(entity.LocalPosition() - std::exchange(applied, offset) + offset);
  };
  // Linear spreads the jolts evenly over the time; the default ease would crowd them at the
  // beginning. `begin` hands out a copy whose `applied` is still zero.
  return Custom(entity, options.seconds, [jolt] { return jolt; }).SetEase(Ease::Linear);
}

}  // namespace engine::tween
