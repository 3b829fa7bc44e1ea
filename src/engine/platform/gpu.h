#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/platform/bitmap.h"
#include "engine/platform/damage.h"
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

/// What a frame did to the window.
struct FrameDamage {
  std::vector<PixelBox> rectangles;  ///< of the window that were drawn again; the whole window when `whole`
  long long pixels = 0;              ///< in them
  bool whole = false;
  long long stalePixels = 0;  ///< that differed from the same frame drawn whole, when that was asked for
};

/// Draws batches of triangles with the window's context. It must not outlive the window, and the textures it is
/// given must live until the next Flush or SetTarget.
///
/// A frame, from BeginFrame to EndFrame, is held and drawn at its end, in the same order. The window keeps the last
/// frame, and what the frame draws on it is drawn only in the tiles where a shape came, went or changed since the
/// frame before, with everything that reaches those tiles, so that each pixel comes out as a whole frame would have
/// it. A texture is known by what was last written or drawn into it, so a picture that changes counts as a change
/// wherever it is shown. A frame in which a texture is written, a frame after one, and one in which the targets
/// follow another order are drawn whole.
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

  /// Whether the window still holds a frame once it has been shown, as software drivers' windows do. Where it does
  /// not, every frame that changes anything is drawn whole.
  void SetWindowKeepsFrames(bool keeps) { windowKeepsFrames = keeps; }
  /// Draws every frame whole, to compare with.
  void SetAlwaysWhole(bool always) { alwaysWhole = always; }
  /// Has every frame drawn whole a second time and compared with what was drawn of it, into
  /// FrameDamage::stalePixels. It costs a second frame and a reading of the window.
  void SetCheckFrames(bool check) { checkFrames = check; }

  void BeginFrame();
  /// Draws the held frame into a window of that size, whole when `whole` is set, as after the window was hidden.
  /// Nothing is drawn on the window when nothing on it changed: then the frame need not be shown.
  const FrameDamage& EndFrame(glm::ivec2 windowSize, bool whole);

  /// Waits until the device has drawn everything.
  void Finish();
  Bitmap ReadTarget();
  /// The number of draw calls since this was last asked.
  int TakeDrawCalls();

 private:
  friend class GpuTexture;

  struct Program {
    unsigned name = 0;
    int pixelSize = -1;
    int parameters = -1;
  };

  /// A state as the device sees it, which outlives the textures that it names.
  struct DeviceState {
    GpuProgram program = GpuProgram::Textured;
    unsigned texture = 0;
    unsigned mask = 0;
    glm::vec4 parameters{0};
    std::optional<glm::ivec4> scissor;  ///< in the target's pixels
    bool blend = true;
    glm::ivec2 targetSize{1};
  };

  /// A step of a held frame.
  struct Step {
    enum class Kind : std::uint8_t { Window, Texture, Clear, ClearRect, Draw, Write };
    Kind kind = Kind::Draw;
    bool onWindow = false;
    unsigned framebuffer = 0;  ///< Texture
    glm::ivec2 corner{0};      ///< Window: the viewport's corner
    glm::ivec2 size{0};        ///< Window and Texture: the viewport's size
    glm::ivec4 rectangle{0};   ///< ClearRect, in the target's pixels
    glm::vec4 color{0};        ///< Clear and ClearRect
    std::size_t first = 0;     ///< Draw: in heldVertices; Write: in heldWrites
    std::size_t count = 0;     ///< Draw: of vertices
    DeviceState state;         ///< Draw
    PixelBox box{0};           ///< on the window, what it may touch there
  };

  struct HeldWrite {
    unsigned texture = 0;
    glm::ivec2 at{0};
    Bitmap bitmap;
  };

  /// A triangle, quad or clear on the window, as it is compared with the frame before.
  struct Shape {
    std::uint64_t hash = 0;
    PixelBox box{0};
    bool upright = false;  ///< a rectangle that the software driver draws as one, which a clip on its tiles keeps
  };

  const Program& Linked(GpuProgram program);
  DeviceState Resolve() const;
  void Apply(const DeviceState& device, const std::optional<glm::ivec4>& scissor);
  void SetViewport(glm::ivec2 corner, glm::ivec2 size);
  void Draw(const DeviceState& device, const GpuVertex* first, std::size_t count,
            const std::optional<glm::ivec4>& scissor);
  void ClearPixels(const std::optional<glm::ivec4>& scissor, glm::vec4 color);
  void Hold(Step step);
  void HoldShape(const GpuVertex* corners, std::size_t count, bool upright);
  void HoldWrite(const GpuTexture& texture, glm::ivec2 at, const Bitmap& bitmap);
  void HoldDeletion(unsigned texture, unsigned framebuffer);
  static std::uint64_t MixDevice(std::uint64_t hash, const DeviceState& device);
  void DrawsInto(std::uint64_t what);
  void Damage(glm::ivec2 windowSize, bool whole);
  /// Draws the held steps, those on the window only within `rectangles`, or whole when there are none.
  void Replay(const std::vector<PixelBox>* rectangles);
  void ReplayStep(const Step& step, const std::optional<glm::ivec4>& scissor);
  Bitmap ReadWindow(glm::ivec2 windowSize);

  /// While a frame is held, the Gpu that holds it.
  static inline Gpu* holding = nullptr;

  std::array<Program, kGpuProgramCount> programs;
  std::vector<GpuVertex> vertices;
  GpuState state;
  glm::ivec2 targetCorner{0};
  glm::ivec2 targetSize{1};
  GpuTexture* target = nullptr;  ///< none for the window
  int drawCalls = 0;

  bool windowKeepsFrames = false;
  bool alwaysWhole = false;
  bool checkFrames = false;
  bool windowSpoiled = true;     ///< drawn on outside a frame, or never drawn
  glm::ivec2 lastWindowSize{0};  ///< of the frame before, or of the frame being drawn once it is done
  int framesInPart = 0;          ///< since the last that was drawn whole
  std::vector<Step> held;
  std::vector<GpuVertex> heldVertices;
  std::vector<HeldWrite> heldWrites;
  std::vector<std::pair<unsigned, unsigned>> heldDeletions;
  std::vector<Shape> shapes;
  std::vector<Shape> lastShapes;
  std::uint64_t order = 0;  ///< of the targets in the held frame
  std::uint64_t lastOrder = 0;
  bool wroteLastFrame = false;
  std::size_t callStart = 0;  ///< in heldVertices, of the draw call being gathered
  FrameDamage damage;
};

}  // namespace engine
