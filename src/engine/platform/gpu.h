#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/platform/bitmap.h"
#include "engine/platform/texture.h"

namespace engine {

struct GpuVertex {
  glm::vec2 position;  ///< in the target's pixels, from its lower left corner
  glm::vec2 uv;
  glm::vec4 color;  ///< premultiplied: with an alpha of 0 it adds light, and above 1 it brightens
};

/// The fragment programs, and what each reads from GpuState::parameters.
enum class GpuProgram : std::uint8_t {
  Solid,
  Textured,
  Grey,
  Cutout,  ///< the colour, where the texture is transparent
  Shine,   ///< lights the pixels where |x * pixel.x + y * pixel.y + z| is below 1
  Blur,    ///< xy: one step of the kernel, in texture coordinates
  Masked,  ///< multiplies by x + y * the mask's alpha; the mask covers the whole target
};
inline constexpr int kGpuProgramCount = 7;

/// Triangles that follow each other with an equal state share a draw call.
struct GpuState {
  GpuProgram program = GpuProgram::Textured;
  const GpuTexture* texture = nullptr;
  const GpuTexture* mask = nullptr;
  glm::vec4 parameters{0};
  std::optional<glm::ivec4> clip = {};  ///< left, bottom, width and height in pixels
  bool blend = true;                    ///< off for what is known to be opaque, which is far cheaper in software

  bool operator==(const GpuState&) const = default;
};

/// Draws batches of triangles with the window's context. It must not outlive the window, and the textures it is
/// given must live until the next Flush or SetTarget.
class Gpu {
 public:
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  void SetTarget(GpuTexture& texture);
  /// The part of the window with that lower left corner and size.
  void SetWindowTarget(glm::ivec2 corner, glm::ivec2 size);
  void Clear(glm::vec4 premultipliedColor);
  /// Clears left, bottom, width and height in pixels of the target.
  void ClearRect(glm::ivec4 pixels, glm::vec4 premultipliedColor);

  void SetState(const GpuState& next);
  void AddTriangle(const GpuVertex& a, const GpuVertex& b, const GpuVertex& c);
  /// The corners go round the quad, either way.
  void AddQuad(const std::array<GpuVertex, 4>& corners);
  void Flush();

  /// Waits until the device has drawn everything.
  void Finish();
  Bitmap ReadTarget();
  /// The number of draw calls since this was last asked.
  int TakeDrawCalls();

 private:
  struct Program {
    unsigned name = 0;
    int pixelSize = -1;
    int parameters = -1;
  };

  const Program& Linked(GpuProgram program);
  void ApplyState();
  void SetViewport(glm::ivec2 corner, glm::ivec2 size);

  std::array<Program, kGpuProgramCount> programs;
  std::vector<GpuVertex> vertices;
  GpuState state;
  glm::ivec2 targetCorner{0};
  glm::ivec2 targetSize{1};
  int drawCalls = 0;
};

}  // namespace engine
