/*
 * Draws cameras into textures and onto the screen. A frame collects the draw items once, draws the
 * cameras that have a target texture, runs the queued copies and only then draws the screen's
 * cameras, which can so show the textures of the same frame. A target is bound and cleared before
 * a `Painter` draws into it, and flushed after. `DrawCamera` and `DrawAlone` fill one surface on
 * request and run the waiting copies first.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/base/first_use.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/render_texture.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr Color kEmptyScreen = Rgb(0x2a1a3e);

struct WayOfDrawing {
  GpuProgram program;
  bool blend = true;
  bool intoTexture = false;
};

// The first is the one that `CanSkipBlending` waits for.
constexpr std::array<WayOfDrawing, 12> kWaysOfDrawing{{
    {GpuProgram::Textured, false},
    {GpuProgram::Solid},
    {GpuProgram::Solid, false},
    {GpuProgram::Solid, true, true},
    {GpuProgram::Textured},
    {GpuProgram::Textured, true, true},
    {GpuProgram::Textured, false, true},
    {GpuProgram::Blur, false, true},
    {GpuProgram::Grey},
    {GpuProgram::Cutout},
    {GpuProgram::Shine},
    {GpuProgram::Masked},
}};

// The mapping that lays `area` over a whole target.
Affine Filling(const Rect& area, Vec2 targetSize) {
  // An area from (-2, -1) to (2, 1) on 800 by 400 pixels gives a scale of 200 and an origin of
  // (400, 200), so its corners land on (0, 0) and (800, 400).
  const Vec2 scale = targetSize / area.Size();
  return {{scale.x, 0}, {0, scale.y}, -area.min * scale};
}

}  // namespace

Graphics::Graphics() { current = this; }

Graphics::~Graphics() { current = nullptr; }

void Graphics::SetScreen(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window) {
  screenCorner = corner;
  screenSize = size;
  windowSize = window;
  pictures.FitScreen(size);
}

const FrameDamage& Graphics::DrawFrame(bool whole) {
  pictures.BeginFrame();
  gpu.BeginFrame();
  try {
    DrawCameras();
  } catch (...) {
    // A failure still closes the device's frame, as a whole one, before the exception goes on to
    // the caller.
    gpu.EndFrame(windowSize, true);
    throw;
  }
  return gpu.EndFrame(windowSize, whole);
}

void Graphics::DrawCameras() {
  CollectDrawItems(items);
  for (const Camera* camera : Camera::All()) {
    if (!camera->targetTexture) continue;
    RenderSurface* target = camera->targetTexture->Surface().get();
    Clear(target, camera->clearColor.value_or(kClear));
    Paint(*camera, target);
  }
  RunBlits();

  Clear(nullptr, kEmptyScreen);
  for (const Camera* camera : Camera::All()) {
    if (camera->targetTexture) continue;
    // Alpha is forced to 1, so the screen is cleared to an opaque colour. A later camera without a
    // clear colour draws over the earlier ones.
    if (camera->clearColor) Clear(nullptr, camera->clearColor->WithAlpha(1));
    Paint(*camera, nullptr);
  }
  pictures.EndFrame();
  glyphs.EndFrame();
}

bool Graphics::WarmUpNext() {
  if (warmedUp == kWaysOfDrawing.size()) return pictures.MakeSpare() || glyphs.MakeSpare();
  const WayOfDrawing& way = kWaysOfDrawing[warmedUp++];
  RenderSurface scratch{.size = {3, 3}};
  const GpuTexture picture(scratch.size);
  Bind(way.intoTexture ? &scratch : nullptr);
  gpu.SetState({.program = way.program, .texture = &picture, .mask = &picture, .blend = way.blend});
  gpu.AddTriangle({.position = {0, 0}}, {.position = {2, 0}}, {.position = {0, 2}});
  // Flushed here because `scratch` and `picture`, which the state points to, end with this call.
  gpu.Flush();
  return true;
}

Bitmap Graphics::ReadScreen() {
  Bind(nullptr);
  return gpu.ReadTarget();
}

void Graphics::DrawCamera(const Camera& camera, RenderSurface& target) {
  RunBlits();
  CollectDrawItems(items);
  Clear(&target, camera.clearColor.value_or(kClear));
  Paint(camera, &target);
}

void Graphics::DrawAlone(const Renderer& renderer, const Rect& localArea, RenderSurface& target) {
  RunBlits();
  Clear(&target, kClear);
  Painter(*this, &target, Filling(localArea, target.size)).PaintAlone(renderer);
  gpu.Flush();
}

void Graphics::Paint(const Camera& camera, RenderSurface* target) {
  const Vec2 size = SizeOf(target);
  // `orthographicSize` is half the height in view: at 5, a target of 1600 by 800 shows 20 by 10
  // units.
  const Vec2 view = Vec2{size.x / size.y, 1} * (2 * camera.orthographicSize);
  Painter painter(*this, target, Filling(Rect::Around(camera.entity.Position(), view), size));
  for (const DrawItem& item : items) {
    if (item.viewLayer == camera.viewLayer) Guarded("drawing", [&] { painter.Paint(item); });
  }
  gpu.Flush();
}

void Graphics::Queue(Blit blit) {
  // A repeated pair keeps only its latest `blurStep` and moves to the end: A to B, B to C, A to B
  // leaves B to C, then A to B.
  std::erase_if(blits,
                [&](const Blit& earlier) { return earlier.source == blit.source && earlier.target == blit.target; });
  blits.push_back(std::move(blit));
}

void Graphics::RunBlits() {
  for (const auto& [source, target, blurStep] : blits) {
    // A source that was never drawn into has nothing to copy, and a surface is not read while it
    // is the target.
    if (!source->texture || source == target) continue;
    Bind(target.get());
    target->opaque = source->opaque;
    gpu.SetState({.program = blurStep == glm::vec2(0) ? GpuProgram::Textured : GpuProgram::Blur,
                  .texture = &*source->texture,
                  .parameters = {blurStep, 0, 0},
                  .blend = false});
    const auto corner = [size = glm::vec2(target->size)](glm::vec2 uv) {
      return GpuVertex{uv * size, uv, glm::vec4(1)};
    };
    gpu.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    gpu.Flush();
  }
  blits.clear();
}

void Graphics::Bind(RenderSurface* target) {
  if (target == nullptr) {
    gpu.SetWindowTarget(screenCorner, screenSize);
    return;
  }
  // An existing texture is kept, so a change of `size` takes effect only once the texture is
  // reset, as `MaskSurface` does.
  if (!target->texture) {
    const FirstUses::Timer timer("surface {}x{}", target->size.x, target->size.y);
    target->texture.emplace(target->size);
  }
  gpu.SetTarget(*target->texture);
}

void Graphics::Clear(RenderSurface* target, Color color) {
  Bind(target);
  // Colours are stored premultiplied: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
  gpu.Clear({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
  if (target != nullptr) target->opaque = color.a >= 1;
}

RenderSurface& Graphics::MaskSurface() {
  if (mask.size != screenSize) mask.texture.reset();
  mask.size = screenSize;
  return mask;
}

}  // namespace engine
