#pragma once

#include <array>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/sprite.h"
#include "engine/platform/gpu.h"
#include "engine/render/texture_view.h"

namespace engine {

class GlyphCache;
class Graphics;
class Material;
class Renderer;
class RenderTexture;
class SpriteMask;
struct DrawItem;
struct RenderSurface;

struct PaintVertex {
  Vec2 position;
  Vec2 uv;  ///< (0, 0) is the picture's bottom left, (1, 1) its top right.
  Color color;
};

/// A colour that changes evenly along one axis and holds still beyond both ends.
struct Ramp {
  int axis = 1;  ///< 0 for x, 1 for y.
  double from = 0;
  double to = 1;
  Color fromColor;
  Color toColor;

  Color At(Vec2 point) const { return Lerp(fromColor, toColor, Clamp01((point[axis] - from) / (to - from))); }
};

struct BoxOptions {
  std::optional<Rect> crop;  ///< Only what lies inside is drawn.
  std::optional<Ramp> ramp;
  double borderScale = 1;  ///< Of a nine-slice's corners; at 0 the whole picture is stretched.
};

/// What a renderer draws with. Each renderer starts in its entity's space, with its colour, its material and its
/// ancestors' fades and clips applied to all it draws.
class Painter {
 public:
  Painter(Graphics& graphics, RenderSurface* target, const Affine& worldToPixels);

  void Paint(const DrawItem& item);
  /// Draws a renderer as if its entity's space were the world.
  void PaintAlone(const Renderer& renderer);

  /// What follows is given in the space that `toWorld` maps into the world.
  void SetSpace(const Affine& toWorld);
  double PixelsPerUnit() const;
  /// Whether any of the box can be on the target.
  bool Shows(const Rect& box) const;

  Color Tint() const { return tint; }
  void SetTint(Color color) { tint = color; }
  void SetAdditive() { additive = true; }
  /// Keeps what follows inside or outside a mask.
  void SetMask(const SpriteMask& mask, bool visibleInside);
  GlyphCache& Glyphs() const;

  /// Each chooses the picture on the shapes that follow, and answers false when there is nothing to draw with.
  /// No sprite means plain colour.
  bool Use(Sprite sprite);
  bool Use(const RenderTexture& texture);
  void Use(const TextureView& view) { source = view; }

  void Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c);
  /// The corners go round the quad.
  void Quad(const std::array<PaintVertex, 4>& corners);
  /// The whole picture in use, stretched over a box.
  void Box(const Rect& box, const BoxOptions& options = {});
  /// A sprite over a box, as a nine-slice when it has a border.
  void DrawSprite(Sprite sprite, const Rect& box, const BoxOptions& options = {});

 private:
  void Begin(const Renderer& renderer, const Affine& toWorld, double alpha);
  void ApplyMaterial(const Renderer& renderer);
  void DrawSlices(Sprite sprite, const Rect& box, const BoxOptions& options);
  void DrawCrossFade(Sprite sprite, const Rect& box);
  void Patch(const Rect& box, const Rect& uv, const BoxOptions& options);
  void Prepare(bool opaque);
  GpuVertex Project(const PaintVertex& vertex) const;

  Graphics& graphics;
  RenderSurface* target;
  Vec2 targetSize;
  Affine worldToPixels;
  const SpriteMask* drawnMask = nullptr;

  Affine toPixels;
  Color tint;
  bool additive = false;
  const Material* crossFade = nullptr;
  TextureView source;
  GpuState state;
};

}  // namespace engine
