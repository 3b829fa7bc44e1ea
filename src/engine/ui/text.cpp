/*
 * Lays text out on demand and draws it in up to three passes: shadow, outline, letters. Measuring
 * and drawing both go through Layout(), which works again only when the text or a setting that
 * affects the layout has changed. The scale at which glyphs are made is chosen apart from the
 * layout, so a text that grows or shrinks on the screen keeps its lines.
 */
#include "engine/ui/text.h"

#include <span>

#include "engine/draw/render_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// In ems.
constexpr double kCapitalHeight = 0.78;
constexpr Vec2 kUnderline{-0.2, -0.12};

// How far glyphs may be magnified while a text grows, before finer ones are made.
constexpr double kMostMagnification = 1.5;

CjkFace FaceOf(Font font) {
  switch (font) {
    case Font::Korean: return CjkFace::Korean;
    case Font::SimplifiedChinese: return CjkFace::SimplifiedChinese;
    case Font::TraditionalChinese: return CjkFace::TraditionalChinese;
    default: return CjkFace::Japanese;
  }
}

// Draws one layer of a text: its shadow, its outline or its letters.
struct GlyphLayer {
  Painter& painter;
  Vec2 origin;
  double size;
  int rasterSize;

  // `size` sets how large the glyph appears, `rasterSize` only how fine its texture is. `spread`
  // is in ems and widens glyph and underline alike. A glyph without a texture still gets its
  // underline.
  void Draw(const PlacedGlyph& placed, double spread, const BoxOptions& options = {}) const {
    const GlyphCache::Glyph& glyph = painter.Glyphs().Get(placed.id, rasterSize, spread);
    const Vec2 pen = origin + placed.pen;
    if (glyph.texture != nullptr) {
      painter.Use(TextureView{glyph.texture, glyph.region.uvMin, glyph.region.uvMax});
      painter.Box({pen + (Vec2(glyph.min) * size), pen + (Vec2(glyph.max) * size)}, options);
    }
    if (placed.run.underlined) {
      painter.Use(Sprite());
      painter.Box(
          {pen + Vec2{0, (kUnderline.x - spread) * size}, pen + Vec2{placed.advance, (kUnderline.y + spread) * size}});
    }
  }
};

}  // namespace

// The two scales belong to drawing and survive a change of text. A rasterScale of 0 means that
// none has been chosen.
struct Text::Cache {
  std::optional<TextFormat> format;  ///< What `layout` was made for; none once the text has changed.
  TextLayout layout;
  double lastScale = 0;
  double rasterScale = 0;
};

Text::Text(std::string text, TextStyle style) : style(style), text(std::move(text)) {}

// Defined here because the unique_ptr can delete a Cache only where that type is complete.
Text::~Text() = default;

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  if (cache) cache->format.reset();
}

// Compares the whole format on each call, since `style` and `font` are public and change without
// notice. The text is not part of the format, so SetText has to reset it. The next layout
// overwrites the one returned.
const TextLayout& Text::Layout() const {
  // The order of the enums matters: Left, Centre and Right become 0, 0.5 and 1, while Top, Middle
  // and Bottom become 1, 0.5 and 0.
  const TextFormat format{
      .box = glm::max(entity.Size(), 0.0),
      .alignment = {static_cast<int>(style.align) / 2.0, 1 - (static_cast<int>(style.verticalAlign) / 2.0)},
      .size = style.size,
      .minSize = style.size * style.minScale,
      .lineSpacing = style.lineSpacing,
      .wrap = style.wrap,
      .cjkFace = FaceOf(font),
  };
  if (!cache) cache = std::make_unique<Cache>();
  if (cache->format != format) {
    cache->layout = LayOutText(text, format);
    cache->format = format;
  }
  return cache->layout;
}

Vec2 Text::ContentSize() const { return Layout().extent; }

bool Text::Overflows() const { return Layout().overflows; }

double Text::FittedSize() const { return Layout().size; }

int Text::MissingGlyphCount() const { return static_cast<int>(Layout().missing.size()); }

std::string Text::LinkAt(Vec2 worldPoint) const {
  // Takes off the corner that Draw adds as its origin, which leaves a point in the layout's
  // coordinates.
  return Layout().LinkAt(entity.ToWorld().ApplyInverse(worldPoint) - LocalBounds().min).value_or("");
}

void Text::RenderInto(RenderTexture& texture) const {
  if (Graphics::Current() == nullptr) return;
  // With the old choice forgotten, RasterScale picks one afresh for this drawing.
  if (cache) cache->rasterScale = 0;
  Graphics::Current()->DrawAlone(*this, LocalBounds(), *texture.Surface());
}

// Glyphs are made for the scale at which a text rests, not for each one that it passes through. A text on a canvas
// will most likely come to rest at the canvas's own scale.
double Text::RasterScale(double scale) const {
  // Two draws in a row at one scale count as rest. Glyphs made for scale 1 serve a growing text at
  // 1.4, are replaced at 1.6, and are matched exactly once it rests. The cache must exist already,
  // so Layout() runs first.
  const bool resting = std::abs(scale - std::exchange(cache->lastScale, scale)) < scale * 1e-9;
  if (cache->rasterScale == 0) {
    cache->rasterScale = entity.GetInParent<Canvas>() ? std::max(scale, Canvas::ScaleFactor()) : scale;
  } else if (resting || scale > cache->rasterScale * kMostMagnification) {
    cache->rasterScale = scale;
  }
  return cache->rasterScale;
}

void Text::Draw(Painter& painter) const {
  if (text.empty()) return;
  const TextLayout& layout = Layout();
  const Rect box = LocalBounds();
  // The text may stick out of its rectangle, so the test widens the box by the text's extent on
  // every side.
  if (!painter.Shows({box.min - layout.extent, box.max + layout.extent})) return;

  std::span<const PlacedGlyph> glyphs = layout.glyphs;
  if (visibleCharacters >= 0) glyphs = glyphs.first(std::min<std::size_t>(glyphs.size(), visibleCharacters));
  const int rasterSize = GlyphCache::RasterSizeFor(layout.size * RasterScale(painter.PixelsPerUnit()));
  const GlyphLayer letters{painter, box.min, layout.size, rasterSize};
  const Color tint = painter.Tint();

  // The outline fades sooner than the letters, or it would show through them.
  painter.SetTint(style.outlineColor.WithAlpha(style.outlineColor.a * tint.a * tint.a));
  // In ems of the size before shrinking, so the outline shrinks with the letters: 3 at size 24 is
  // 0.125, or 1.5 once fitted to 12.
  const double spread = style.outline / style.size;
  if (style.shadow != 0) {
    GlyphLayer shadow = letters;
    shadow.origin.y -= style.shadow * layout.size / style.size;
    for (const PlacedGlyph& glyph : glyphs) shadow.Draw(glyph, spread);
  }
  if (spread > 0) {
    for (const PlacedGlyph& glyph : glyphs) letters.Draw(glyph, spread);
  }

  for (const PlacedGlyph& glyph : glyphs) {
    const std::optional<std::uint32_t> rgba = glyph.run.rgba;
    // The low byte is the run's alpha, the rest its colour. That colour replaces the fill and
    // still fades with the tint: 0x80 at a tint alpha of 0.5 gives about 0.25.
    painter.SetTint(rgba ? Rgb(*rgba >> 8U, tint.a * (*rgba & 0xFFU) / 255) : style.fill * tint);
    BoxOptions options;
    if (gradient) {
      const double baseline = box.min.y + glyph.pen.y;
      // Measured from each glyph's own baseline, so every line shows the whole gradient.
      options.ramp = {1, baseline, baseline + (kCapitalHeight * layout.size), gradient->bottom, gradient->top};
    }
    letters.Draw(glyph, 0, options);
  }
}

}  // namespace engine
