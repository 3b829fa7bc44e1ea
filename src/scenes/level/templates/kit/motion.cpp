/*
 * Makes pictures, lights and groups as child entities, and builds the curves and tracks that move
 * them. The helpers that add a child return that child, so a call can be wrapped straight in
 * `Animate` or `Loop`, which move the tracks into an `Animator` with a single clip.
 */
#include "scenes/level/templates/kit/motion.h"

#include "engine/draw/mesh_renderer.h"

namespace looks {

using enum Property;

namespace {

std::shared_ptr<Material> Additive() {
  static const std::shared_ptr<Material> material = Material::Make(Shader::Additive);
  return material;
}

}  // namespace

Entity& AddPicture(Entity& parent, std::string name, Sprite sprite, Sorting sorting, Vec2 at, double scale) {
  Entity& picture = parent.AddChild(std::move(name)).SetLocalPosition(at).SetLocalScale(scale);
  picture.Add<SpriteRenderer>(sprite, sorting);
  return picture;
}

Entity& AddLight(Entity& parent, Sprite sprite, Color color, double size, Sorting sorting) {
  // Dividing by the picture's own width turns the wanted size into a scale: 100 for a picture 50
  // wide gives 2. That width must not be zero.
  Entity& light = AddPicture(parent, "light", sprite, sorting, {}, size / sprite.Size().x);
  const Ref<SpriteRenderer> renderer = light.Get<SpriteRenderer>();
  renderer->color = color;
  renderer->material = Additive();
  return light;
}

Entity& AddLightRing(Entity& parent, Sprite band, Color color, Sorting sorting) {
  constexpr int kSegments = 40;
  constexpr double kInnerRadius = 0.37;
  auto& mesh = parent.AddChild("ring").Add<MeshRenderer>();
  mesh.sprite = band;
  mesh.color = color;
  mesh.sorting = sorting;
  mesh.material = Additive();
  for (int segment = 0; segment < kSegments; ++segment) {
    const Vec2 outwards = Direction(360.0 * segment / kSegments);
    const int inner = 2 * segment;
    // Inner points have even indices and outer ones odd. The remainder closes the ring: segment 39
    // joins points 78 and 79 to 0 and 1.
    const int nextInner = 2 * ((segment + 1) % kSegments);
    mesh.vertices.insert(mesh.vertices.end(), {outwards * kInnerRadius, outwards * 0.5});
    mesh.uvs.insert(mesh.uvs.end(), {{0.5, 0}, {0.5, 1}});
    mesh.triangles.insert(mesh.triangles.end(), {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
  }
  return mesh.entity;
}

Entity& AddGroup(Entity& parent, std::string name, Vec2 at, double scale) {
  Entity& group = parent.AddChild(std::move(name)).SetLocalPosition(at).SetLocalScale(scale);
  group.Add<CanvasGroup>();
  return group;
}

Entity& Animate(Entity& entity, Tracks tracks) {
  entity.Add<Animator>(AnimatorGraph{.clips = {{.name = "Play", .tracks = std::move(tracks)}}});
  return entity;
}

Entity& Loop(Entity& entity, Tracks tracks) {
  entity.Add<Animator>(AnimatorGraph{.clips = {{.name = "Idle", .tracks = std::move(tracks), .loop = true}}});
  return entity;
}

// The ease sits on the second key because it shapes the way to the key that carries it.
Curve Ramp(double start, double end, double from, double to, Ease ease) { return {{start, from}, {end, to, ease}}; }

// Keys sit in the middle of equal slices and alternate about `rest`, so when `first` and `last`
// differ they are approached but not quite reached. Two swings of 7 over 2.2 seconds give 7 at
// 0.55 and -7 at 1.65.
Curve Swing(double start, double end, int swings, double first, double last, double rest) {
  std::vector<Curve::Key> keys{{start, rest}};
  for (int swing = 0; swing < swings; ++swing) {
    const double progress = (swing + 0.5) / swings;
    keys.push_back({Lerp(start, end, progress), rest + Lerp(first, last, progress) * (swing % 2 == 0 ? 1 : -1)});
  }
  keys.push_back({end, rest});
  return Curve(std::move(keys));
}

// The centre sinks by what the lower half loses: an amount of 0.2 takes the height to 0.8 and Y to
// -5.6, which is 0.2 * 28. The height then overshoots to 1.07 before it rests.
Tracks Squash(const std::string& path, double amount, double start, double seconds) {
  constexpr double kHalfHeight = 28;
  const auto spring = [&](double rest, double change) {
    return Curve{{start, rest},
                 {start + seconds * 0.22, rest + change, Ease::OutQuad},
                 {start + seconds * 0.6, rest - change * 0.35},
                 {start + seconds, rest}};
  };
  return {{path, ScaleX, spring(1, amount * 0.8)},
          {path, ScaleY, spring(1, -amount)},
          {path, Y, spring(0, -amount * kHalfHeight)}};
}

Tracks operator+(Tracks first, const Tracks& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace looks
