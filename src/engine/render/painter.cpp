/*
 * Turns what renderers draw into vertices and states for the device. `Begin` resets the colour,
 * picture and state that the renderer before left and applies the material; the renderer then
 * calls back into the drawing methods. Boxes and sprites narrow down to `Patch` and then `Quad`,
 * where `Prepare` sets the device's state and `Project` maps each corner to pixels. Both read
 * `source`, so a picture is chosen with `Use` before the shapes that show it.
 */
#include "engine/render/painter.h"

#include "engine/draw/render_texture.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_index.h"

namespace engine {
namespace {

constexpr double kInvisibleAlpha = 1.0 / 512;
// Below this many pixels, a draw call of its own costs more than blending does.
constexpr double kSmallestUnblendedArea = 200 * 200;

constexpr Vec2 kShineDirection{0.72, -0.28};
constexpr double kCrossFadeBand = 0.3;  // of the pictures' width
// Parts above 1 brighten the picture, as `Project` limits only alpha.
constexpr Color kCrossFadeGlow{1.2, 1.2, 1.12, 1};

Affine Compose(const Affine& outer, const Affine& inner) {
  const Affine linear{outer.xAxis, outer.yAxis, {}};
  return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), outer.Apply(inner.origin)};
}

glm::ivec4 Scissor(const Rect& pixels, Vec2 targetSize) {
  // The result is a corner and a size. Edges are rounded, not the size, so clips that share an
  // edge meet: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
  const glm::ivec2 min(glm::round(glm::clamp(pixels.min, Vec2{}, targetSize)));
  const glm::ivec2 max(glm::round(glm::clamp(pixels.max, Vec2{}, targetSize)));
  return {min, glm::max(max - min, 0)};
}

// A slanted band that starts just left of the box and ends just right of it.
glm::vec4 ShineBand(const Material& material, const Rect& pixels) {
  const double halfWidth = std::max(0.01, material.GetFloat("_Width", 0.2));
  const double middle = Lerp(-0.5 - halfWidth, 0.5 + halfWidth, material.GetFloat("_TimeController"));
  // For a pixel, the result gives its distance from the band's middle in half widths. The box
  // spans -0.5 to 0.5 along the direction, so with a half width of 0.2 the middle runs from -0.7
  // to 0.7. The lower limits on width and size prevent a division by zero.
  const Vec2 slope = kShineDirection / glm::max(pixels.Size(), 1.0) / halfWidth;
  return {slope.x, slope.y, -glm::dot(slope, pixels.Centre()) - (middle / halfWidth), 0};
}

}  // namespace

Painter::Painter(Graphics& graphics, RenderSurface* target, const Affine& worldToPixels)
    : graphics(graphics), target(target), targetSize(graphics.SizeOf(target)), worldToPixels(worldToPixels) {}

void Painter::Paint(const DrawItem& item) {
  const Renderer& renderer = *item.renderer;
  Begin(renderer, renderer.entity.ToWorld(), item.alpha);
  if (tint.a < kInvisibleAlpha) return;
  // `Begin` replaces `state`, so the clip is set after it. Clips are in world space and skip the
  // entity's own mapping.
  if (item.clip) state.clip = Scissor(worldToPixels.Apply(*item.clip), targetSize);
  renderer.Draw(*this);
}

void Painter::PaintAlone(const Renderer& renderer) {
  Begin(renderer, {}, 1);
  renderer.Draw(*this);
}

// `drawnMask` is left alone, so that renderers in a row can share one drawn mask. The space is set
// first because a shine material measures its band with `toPixels`.
void Painter::Begin(const Renderer& renderer, const Affine& toWorld, double alpha) {
  SetSpace(toWorld);
  tint = renderer.color.WithAlpha(Clamp01(renderer.color.a) * Clamp01(alpha));
  additive = false;
  crossFade = nullptr;
  source = {};
  state = {};
  if (renderer.material) ApplyMaterial(renderer);
}

void Painter::ApplyMaterial(const Renderer& renderer) {
  const Material& material = *renderer.material;
  const double brightness = material.GetFloat("_Brightness", 1);
  tint = tint * material.GetColor("_Color") * (material.GetColor("_BrightColor") * brightness).WithAlpha(1);
  switch (material.shader) {
    case Shader::Additive: additive = true; break;
    case Shader::Grey: state.program = GpuProgram::Grey; break;
    case Shader::Cutout: state.program = GpuProgram::Cutout; break;
    case Shader::CrossFade: crossFade = &material; break;
    case Shader::Shine:
      if (const double time = material.GetFloat("_TimeController"); time > 0 && time < 1) {
        state.program = GpuProgram::Shine;
        state.parameters = ShineBand(material, toPixels.Apply(renderer.LocalBounds()));
      }
      break;
    case Shader::Sprite:
    case Shader::Bright:
    case Shader::Blur: break;
  }
}

void Painter::SetSpace(const Affine& toWorld) { toPixels = Compose(worldToPixels, toWorld); }

double Painter::PixelsPerUnit() const { return std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)); }

bool Painter::Shows(const Rect& box) const {
  const Rect pixels = toPixels.Apply(box);
  return !toPixels.IsFlat() && pixels.max.x > 0 && pixels.max.y > 0 && pixels.min.x < targetSize.x &&
         pixels.min.y < targetSize.y;
}

void Painter::SetMask(const SpriteMask& mask, bool visibleInside) {
  RenderSurface& surface = graphics.MaskSurface();
  // Only the latest mask is remembered, and only by this painter: going from mask A to B and back
  // draws A twice.
  if (drawnMask != &mask) {
    drawnMask = &mask;
    // Binding makes the surface's texture if it has none; the state points to it below.
    graphics.Bind(&surface);
    graphics.gpu.Clear(glm::vec4(0));
    const Vec2 scale = Vec2(surface.size) / targetSize;
    Painter painter(graphics, &surface, Compose({{scale.x, 0}, {0, scale.y}, {}}, worldToPixels));
    painter.SetSpace(mask.entity.ToWorld());
    painter.DrawSprite(mask.sprite, StretchedBounds(mask.sprite, mask.size));
    graphics.Bind(target);
  }
  state.program = GpuProgram::Masked;
  state.mask = &*surface.texture;
  state.parameters = visibleInside ? glm::vec4(0, 1, 0, 0) : glm::vec4(1, -1, 0, 0);
}

GlyphCache& Painter::Glyphs() const { return graphics.glyphs; }

bool Painter::Use(Sprite sprite) {
  const std::optional<TextureView> view = sprite ? graphics.pictures.Get(sprite.Index()) : TextureView{.opaque = true};
  source = view.value_or(TextureView{});
  return view.has_value();
}

bool Painter::Use(const RenderTexture& texture) {
  const RenderSurface& surface = *texture.Surface();
  if (&surface == target) return false;
  if (!surface.texture) {
    source = {};
    return state.program == GpuProgram::Cutout;  // an empty texture has no holes
  }
  source = {.texture = &*surface.texture, .opaque = surface.opaque};
  return true;
}

void Painter::Prepare(bool opaque) {
  GpuState next = state;
  next.texture = source.texture;
  // Blending is skipped only when nothing can let the background through. The check reads the
  // program from before the switch to `Solid`, so opaque plain colour qualifies too.
  next.blend = !(opaque && source.opaque && tint.a >= 1 && !additive && state.program == GpuProgram::Textured &&
                 graphics.CanSkipBlending());
  if (source.texture == nullptr) next.program = GpuProgram::Solid;
  graphics.gpu.SetState(next);
}

GpuVertex Painter::Project(const PaintVertex& vertex) const {
  const Color color = vertex.color * tint;
  const double alpha = Clamp01(color.a);
  // Premultiplied: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5). Additive drawing sends
  // alpha 0 instead, which adds the colour and leaves what is behind at full strength.
  return {toPixels.Apply(vertex.position),
          source.uvMin + ((source.uvMax - source.uvMin) * glm::vec2(vertex.uv)),
          {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha}};
}

void Painter::Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c) {
  Prepare(false);
  graphics.gpu.AddTriangle(Project(a), Project(b), Project(c));
}

void Painter::Quad(const std::array<PaintVertex, 4>& corners) {
  const auto& [a, b, c, d] = corners;
  const Vec2 diagonal = c.position - a.position;
  // The determinant turns the area into pixels: 3 by 2 units at 100 pixels each give 60000, above
  // the limit of 40000. A mirrored space makes it negative, hence the absolute value.
  const bool large = std::abs(diagonal.x * diagonal.y * toPixels.Determinant()) > kSmallestUnblendedArea;
  Prepare(large && std::min({a.color.a, b.color.a, c.color.a, d.color.a}) >= 1);
  graphics.gpu.AddQuad({Project(a), Project(b), Project(c), Project(d)});
}

void Painter::Box(const Rect& box, const BoxOptions& options) { Patch(box, {{0, 0}, {1, 1}}, options); }

void Painter::Patch(const Rect& box, const Rect& uv, const BoxOptions& options) {
  Rect shown = box;
  if (options.crop) shown = {glm::max(box.min, options.crop->min), glm::min(box.max, options.crop->max)};
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;

  // An empty box has returned above, so this never divides by zero. Cropping a box from 0 to 10
  // down to 5 to 10 starts its picture at 0.5.
  const Vec2 uvPerUnit = uv.Size() / box.Size();
  // The ramp is read only at the corners, so a bend inside the shown part would be lost;
  // `DrawCrossFade` cuts its strips at the ramp's ends.
  const auto corner = [&](Vec2 point) {
    return PaintVertex{point, uv.min + ((point - box.min) * uvPerUnit),
                       options.ramp ? options.ramp->At(point) : kWhite};
  };
  Quad({corner(shown.min), corner({shown.max.x, shown.min.y}), corner(shown.max), corner({shown.min.x, shown.max.y})});
}

void Painter::DrawSprite(Sprite sprite, const Rect& box, const BoxOptions& options) {
  if (crossFade != nullptr && sprite) {
    DrawCrossFade(sprite, box);
  } else if (Shows(box) && Use(sprite)) {
    DrawSlices(sprite, box, options);
  }
}

void Painter::DrawSlices(Sprite sprite, const Rect& box, const BoxOptions& options) {
  const PictureInfo& picture = PictureIndex::Shipped()[sprite.Index()];
  if (!picture.HasBorder() || options.borderScale <= 0) {
    Box(box, options);
    return;
  }
  // Corners shrink alike on both axes, so that they stay round.
  const Vec2 room = box.Size() / glm::max(picture.borderMin + picture.borderMax, 1e-9);
  // With margins of 10 and 10 in a box 10 wide, `room.x` is 0.5: the corners shrink to half, and
  // `Patch` drops the middle column, which is now empty.
  const double scale = std::min({options.borderScale, room.x, room.y});
  const Vec2 size = picture.bounds.Size();
  const std::array cuts{box.min, box.min + (picture.borderMin * scale), box.max - (picture.borderMax * scale), box.max};
  const std::array uvs{Vec2{0, 0}, picture.borderMin / size, 1.0 - (picture.borderMax / size), Vec2{1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Patch({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
            {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, options);
    }
  }
}

// The pictures may differ in size and pivot, so each is drawn in its own place, in upright strips. In the moving band
// the new one is whole before the old one starts to go, so that nothing behind them shows through.
void Painter::DrawCrossFade(Sprite sprite, const Rect& box) {
  const Sprite old = crossFade->GetTexture("_SourceTex");
  const Sprite given = crossFade->GetTexture("_MainTex");
  const Sprite next = given ? given : sprite;
  const auto placeOf = [&](Sprite picture) {
    // `box` is where `sprite` lies, and the others share its scale and pivot. If bounds from -1 to
    // 1 cover 100 to 300, the pivot is at 200, and bounds from -0.5 to 1.5 cover 150 to 350.
    const Vec2 scale = box.Size() / sprite.Size();
    const Vec2 pivot = box.min - (sprite.Bounds().min * scale);
    return Rect{pivot + (picture.Bounds().min * scale), pivot + (picture.Bounds().max * scale)};
  };
  const double left = std::min(placeOf(old ? old : next).min.x, placeOf(next).min.x);
  const double right = std::max(placeOf(old ? old : next).max.x, placeOf(next).max.x);
  const double half = (right - left) * kCrossFadeBand / 2;
  // Over a width of 200, `half` is 30 and the middle runs from 30 before the left edge to 30 past
  // the right, so the band is outside the pictures at both ends of the progress.
  const double middle = Lerp(left - half, right + half, Clamp01(crossFade->GetFloat("_Progress")));

  const auto strip = [&](Sprite picture, double from, double to, Color fromColor, Color toColor) {
    if (!picture || !Use(picture)) return;
    const Rect place = placeOf(picture);
    Box(place, {.crop = Rect{{from, place.min.y}, {to, place.max.y}}, .ramp = Ramp{0, from, to, fromColor, toColor}});
  };
  // The old picture goes first, since the new one's fading edge lies over it. `Patch` drops strips
  // whose end comes before their start.
  strip(old, middle - half, middle, kWhite.WithAlpha(0), kWhite);
  strip(old, middle, right, kWhite, kWhite);
  strip(next, left, middle - half, kWhite, kWhite);
  strip(next, middle - half, middle, kWhite, kCrossFadeGlow);
  strip(next, middle, middle + half, kCrossFadeGlow, kCrossFadeGlow.WithAlpha(0));
}

}  // namespace engine
