#pragma once

#include <memory>
#include <optional>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

class RenderTexture;

/// A renderer that fills its entity's rectangle.
class Graphic : public Renderer {
 public:
  struct Gradient {
    Color top;
    Color bottom;
  };

  Rect LocalBounds() const override { return entity.LocalRect(); }

  std::optional<Gradient> gradient;  ///< Multiplies the colour of each quad, from its top to its bottom.
};

/// A picture stretched over the rectangle, as a nine-slice when it has a border. Without a picture, plain colour.
class Image : public Graphic {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  /// An entity whose rectangle has no size yet takes the picture's.
  explicit Image(Sprite sprite = {});

  void SetNativeSize() { entity.SetSize(sprite.Size()); }
  void Draw(Painter& painter) const override;

  Sprite sprite;
  bool preserveAspect = false;  ///< Fits the picture inside the rectangle.
  double borderScale = 1;       ///< Of a nine-slice's corners, which also shrink where the rectangle is too small.
  Fill fill = Fill::Whole;      ///< From the left, from the bottom, or clockwise from the top.
  double fillAmount = 1;
};

/// A render texture stretched over the rectangle. Without one, plain colour.
class RawImage : public Graphic {
 public:
  void Draw(Painter& painter) const override;

  std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
