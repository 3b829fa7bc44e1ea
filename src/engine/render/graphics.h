#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/platform/gpu.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/picture_store.h"

namespace engine {

class Camera;

/// The pixels behind a `RenderTexture`, made when they are first drawn into.
struct RenderSurface {
  glm::ivec2 size;
  std::optional<GpuTexture> texture;
  bool opaque = false;
};

/// Draws the scene with a window's context. It exists only while there is a `Display`.
class Graphics {
 public:
  /// One copy of a render texture over another, blurred when `blurStep` is not zero.
  struct Blit {
    std::shared_ptr<RenderSurface> source;
    std::shared_ptr<RenderSurface> target;
    glm::vec2 blurStep{0};
  };

  Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  ~Graphics();

  /// Null in a run without a window.
  static Graphics* Current() { return current; }

  /// Sets the part of the window that is the screen, and the window's size.
  void SetScreen(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window);
  /// Draws what changed since the last frame, or the whole frame when `whole` is set.
  const FrameDamage& DrawFrame(bool whole = false);
  /// Has the driver compile one more way of drawing, so that it need not in the middle of an effect, or makes room
  /// ready for pictures and glyphs. False when nothing is left to do. Call it between frames: it spoils a pixel of the
  /// screen.
  bool WarmUpNext();
  /// Whether opaque pictures may be drawn without blending, which is cheaper once the driver has compiled that way of
  /// drawing. Until then they blend, so that the first frame waits for one compilation fewer.
  bool CanSkipBlending() const { return warmedUp > 0; }
  /// What the last frame left on the screen.
  Bitmap ReadScreen();

  void DrawCamera(const Camera& camera, RenderSurface& target);
  /// Draws one renderer so that `localArea` fills the target.
  void DrawAlone(const Renderer& renderer, const Rect& localArea, RenderSurface& target);
  /// Copies wait until their result is needed. So they see what the cameras draw in this frame, and frames that are
  /// not drawn cost nothing.
  void Queue(Blit blit);

  /// Null stands for the screen.
  void Bind(RenderSurface* target);
  glm::ivec2 SizeOf(const RenderSurface* target) const { return target != nullptr ? target->size : screenSize; }
  /// A scratch surface for the shape of a sprite mask, with at least the screen's detail.
  RenderSurface& MaskSurface();

  Gpu gpu;
  PictureStore pictures;
  GlyphCache glyphs;

 private:
  void DrawCameras();
  void Clear(RenderSurface* target, Color color);
  void Paint(const Camera& camera, RenderSurface* target);
  void RunBlits();

  static inline Graphics* current = nullptr;

  glm::ivec2 screenCorner{0};
  glm::ivec2 screenSize{1};
  glm::ivec2 windowSize{1};
  std::vector<DrawItem> items;
  std::vector<Blit> blits;
  RenderSurface mask;
  std::size_t warmedUp = 0;
};

}  // namespace engine
