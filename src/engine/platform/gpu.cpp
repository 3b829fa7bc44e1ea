/*
 * Gathers triangles into batches and draws them through OpenGL ES, redrawing only the parts of the
 * window that changed where it can. Outside a frame, Flush sends the pending batch to the device
 * at once; between BeginFrame and EndFrame it becomes a held Step, and shapes bound for the window
 * also leave a hash and a box. EndFrame pairs those hashes with the ones of the previous frame,
 * turns the unpaired boxes into rectangles and replays the steps clipped to them. A batch is
 * resolved with the current state and target, so both may change only after a Flush. The window's
 * context has to be current throughout.
 */
#include "engine/platform/gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/first_use.h"

namespace engine {
namespace {

// The position in this list is the attribute's location. LinkProgram binds the names to 0, 1 and
// 2, the constructor enables those locations, and Draw points them at the fields of GpuVertex in
// the same order.
constexpr std::array kAttributes{"aPosition", "aUv", "aColor"};

// Maps target pixels to clip space. On a target of 800 by 600, pixelSize is (1/800, 1/600), so the
// position (400, 300) gives a targetUv of (0.5, 0.5) and lands at (0, 0), the centre.
constexpr const char* kVertexSource = R"(
  attribute vec2 aPosition;
  attribute vec2 aUv;
  attribute vec4 aColor;
  uniform vec2 pixelSize;
  varying vec2 uv;
  varying vec2 pixel;
  varying vec2 targetUv;
  varying vec4 color;
  void main() {
    uv = aUv;
    color = aColor;
    pixel = aPosition;
    targetUv = aPosition * pixelSize;
    gl_Position = vec4(targetUv * 2.0 - 1.0, 0.0, 1.0);
  })";

// High precision in fragment shaders is optional in OpenGL ES 2, hence the fallback. The head is
// shared by the programs, and a uniform that a body does not use gets the location -1, which
// glUniform calls ignore.
constexpr const char* kFragmentHead = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  uniform sampler2D mask;
  uniform vec4 parameters;
  varying vec2 uv;
  varying vec2 pixel;
  varying vec2 targetUv;
  varying vec4 color;
)";

// In the order of GpuProgram.
constexpr std::array<const char*, kGpuProgramCount> kProgramNames{"solid", "textured", "grey",  "cutout",
                                                                  "shine", "blur",     "masked"};

// Indexed by GpuProgram, so the order must match the enum. Colours are premultiplied, which is why
// the shine is capped at the texel's alpha: light must not spill beyond the picture. At a distance
// of 0 from its line the shine adds 0.55, at 0.6 it adds 0.275, and from 1 on nothing. The blur's
// weights sum to one (0.2 + 2 * 0.3 + 2 * 0.1), so an even area keeps its brightness, and one pass
// blurs along one direction.
constexpr std::array<const char*, kGpuProgramCount> kFragmentBodies{
    "gl_FragColor = color;",

    "gl_FragColor = texture2D(picture, uv) * color;",

    R"(vec4 texel = texture2D(picture, uv) * color;
       float grey = dot(texel.rgb, vec3(0.27, 0.52, 0.1)) + 0.1 * texel.a;
       gl_FragColor = vec4(grey * vec3(0.98, 0.96, 1.03), texel.a);)",

    "gl_FragColor = color * (1.0 - texture2D(picture, uv).a);",

    R"(vec4 texel = texture2D(picture, uv) * color;
       float light = 0.55 * smoothstep(0.0, 0.8, 1.0 - abs(dot(parameters.xy, pixel) + parameters.z));
       gl_FragColor = vec4(min(texel.rgb + light * texel.a, texel.a), texel.a);)",

    // A Gaussian of nine texels, read in five by letting the filter mix neighbours.
    R"(vec2 near = parameters.xy * 1.41;
       vec2 far = parameters.xy * 3.29;
       gl_FragColor = color * (0.2 * texture2D(picture, uv) +
                               0.3 * (texture2D(picture, uv - near) + texture2D(picture, uv + near)) +
                               0.1 * (texture2D(picture, uv - far) + texture2D(picture, uv + far)));)",

    "gl_FragColor = texture2D(picture, uv) * color * (parameters.x + parameters.y * texture2D(mask, targetUv).a);",
};

// The compile status is not asked for here: a shader that failed to compile makes the link fail,
// and LinkProgram checks that. Deleting the shader right after attaching it only marks it, so it
// lives as long as the program holds it.
void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint LinkProgram(const char* fragmentBody) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexSource);
  AttachShader(program, GL_FRAGMENT_SHADER,
               (std::string(kFragmentHead) + "void main() {" + fragmentBody + "}").c_str());
  // Locations take effect at the next link, so they have to be bound before glLinkProgram.
  for (GLuint index = 0; index < kAttributes.size(); ++index) glBindAttribLocation(program, index, kAttributes[index]);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    // A longer message is cut to 255 characters and still ends in a zero. The log has to be read
    // before the program is deleted.
    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
  }
  return program;
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

// More shapes than this coming, going or changing in a frame have it drawn whole without looking for what stayed.
constexpr int kMostChangedShapes = 400;
// Frames in a row that may be drawn in part, about two seconds of them.
constexpr int kMostFramesInPart = 120;
// More rectangles cost more in draw calls than the pixels that joining them adds.
constexpr std::size_t kMostRectangles = 8;
// A frame that would draw again more than this share of the window is drawn whole.
constexpr double kMostDamagedShare = 0.9;
// What a clear of the whole window may touch: anything.
constexpr PixelBox kEverywhere{0, 0, 1 << 20, 1 << 20};

// The result depends on the order of the values, so the same shapes drawn in another order give
// another digest. The multiplication carries bits only upwards, and the rotation brings the high
// ones back down for the next round.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return std::rotl((hash ^ value) * 0x9e3779b97f4a7c15U, 29);
}

template <class Value>
std::uint64_t MixBytes(std::uint64_t hash, const Value& value) {
  // Values are compared by their bytes, so a type with padding must not be passed: equal values
  // could then hash differently. Floats count by their bits too, so 0.0 and -0.0 differ, which
  // costs a needless redraw at worst.
  static_assert(sizeof(Value) % sizeof(std::uint32_t) == 0);
  std::array<std::uint32_t, sizeof(Value) / sizeof(std::uint32_t)> words{};
  std::memcpy(words.data(), &value, sizeof(Value));
  for (const std::uint32_t word : words) hash = Mix(hash, word);
  return hash;
}

std::uint64_t MixVertices(std::uint64_t hash, const GpuVertex* first, std::size_t count) {
  for (std::size_t index = 0; index < count; ++index) hash = MixBytes(hash, first[index]);
  return hash;
}

// From corner and size to two corners, the far one exclusive: {10, 20, 30, 40} becomes {10, 20,
// 40, 60}. ToScissor goes the other way.
PixelBox ToBox(const glm::ivec4& scissor) {
  return {scissor.x, scissor.y, scissor.x + scissor.z, scissor.y + scissor.w};
}
glm::ivec4 ToScissor(const PixelBox& box) { return {box.x, box.y, box.z - box.x, box.w - box.y}; }

// Both, or either, or none.
std::optional<glm::ivec4> Within(const std::optional<glm::ivec4>& a, const std::optional<glm::ivec4>& b) {
  // A missing scissor means no limit. Two that do not meet therefore give a rectangle of zero size
  // and not nullopt, which would draw everywhere; Draw and ClearPixels skip a rectangle without
  // area.
  if (!a || !b) return a ? a : b;
  const PixelBox both = Intersection(ToBox(*a), ToBox(*b));
  return IsEmpty(both) ? glm::ivec4(0) : ToScissor(both);
}

// Whether a quad is a rectangle along the axes, with its picture along them too and one colour, which the software
// driver draws as a rectangle rather than as two triangles.
bool IsUpright(const std::array<GpuVertex, 4>& corners) {
  const auto& [a, b, c, d] = corners;
  const auto along = [](const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d) {
    return (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
           (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
  };
  // Rejects a picture turned by a quarter. With a first side from (0, 0) to (10, 0), a uv going
  // from (0, 0) to (1, 0) passes, while one going from (0, 0) to (0, 1) does not, though both run
  // along the axes.
  const bool sameWay = (a.position.x == b.position.x) == (a.uv.x == b.uv.x);
  return along(a.position, b.position, c.position, d.position) && along(a.uv, b.uv, c.uv, d.uv) && sameWay &&
         a.color == b.color && b.color == c.color && c.color == d.color;
}

}  // namespace

Gpu::Gpu() {
  glDisable(GL_DITHER);
  // Blending for premultiplied colours: the source is added as it is and the target is scaled by
  // one minus the source's alpha. A colour with an alpha of 0 thus adds light without covering
  // anything.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (GLuint index = 0; index < kAttributes.size(); ++index) glEnableVertexAttribArray(index);
}

Gpu::~Gpu() {
  // Programs that were never used still have the name 0, which glDeleteProgram ignores.
  for (const Program& program : programs) glDeleteProgram(program.name);
}

void Gpu::SetTarget(GpuTexture& texture) {
  // The pending triangles belong to the old target and must be flushed before target, targetCorner
  // and targetSize change.
  Flush();
  texture.BindAsTarget();
  target = &texture;
  SetViewport({0, 0}, texture.Size());
  if (holding != nullptr) {
    order = Mix(order, texture.framebuffer);
    Hold({.kind = Step::Kind::Texture, .framebuffer = texture.framebuffer, .size = texture.Size()});
  }
}

void Gpu::SetWindowTarget(glm::ivec2 corner, glm::ivec2 size) {
  Flush();
  target = nullptr;
  // In a held frame nothing is bound yet; the corner and size are noted because Resolve, HoldShape
  // and ClearRect need them while gathering. They also enter the order digest, so a moved or
  // resized screen has the frame drawn whole.
  if (holding != nullptr) {
    targetCorner = corner;
    targetSize = size;
    order = MixBytes(Mix(order, 1), glm::ivec4(corner, size));
    Hold({.kind = Step::Kind::Window, .corner = corner, .size = size});
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport(corner, size);
}

void Gpu::SetViewport(glm::ivec2 corner, glm::ivec2 size) {
  targetCorner = corner;
  targetSize = size;
  glViewport(corner.x, corner.y, size.x, size.y);
}

void Gpu::Clear(glm::vec4 premultipliedColor) {
  Flush();
  if (target != nullptr) {
    // A full clear wipes out whatever was there, so the digest starts afresh instead of being
    // mixed into the old one. A texture that is cleared and drawn again in the same way each frame
    // thus ends with the same contents, and shapes showing it count as unchanged.
    target->contents = MixBytes(Mix(static_cast<std::uint64_t>(target->name) << 32U, 2), premultipliedColor);
  }
  if (holding == nullptr) {
    // Drawing on the window outside a frame leaves pixels that the shape lists know nothing of, so
    // the next frame has to be whole.
    windowSpoiled = windowSpoiled || target == nullptr;
    ClearPixels(std::nullopt, premultipliedColor);
    return;
  }
  if (target == nullptr) shapes.push_back({MixBytes(3, premultipliedColor), kEverywhere, true});
  Hold({.kind = Step::Kind::Clear, .onWindow = target == nullptr, .color = premultipliedColor, .box = kEverywhere});
}

void Gpu::ClearRect(glm::ivec4 pixels, glm::vec4 premultipliedColor) {
  Flush();
  // The rectangle comes relative to the target, while scissors count from the framebuffer's
  // corner. With a target corner of (10, 20), {5, 5, 30, 40} becomes {15, 25, 30, 40}.
  const glm::ivec4 absolute{glm::ivec2(pixels) + targetCorner, pixels.z, pixels.w};
  DrawsInto(MixBytes(MixBytes(4, pixels), premultipliedColor));
  if (holding == nullptr) {
    windowSpoiled = windowSpoiled || target == nullptr;
    ClearPixels(absolute, premultipliedColor);
    return;
  }
  const PixelBox box = ToBox(absolute);
  if (target == nullptr) shapes.push_back({MixBytes(MixBytes(5, absolute), premultipliedColor), box, true});
  Hold({.kind = Step::Kind::ClearRect,
        .onWindow = target == nullptr,
        .rectangle = absolute,
        .color = premultipliedColor,
        .box = box});
}

// glClear obeys the scissor but not the viewport, so without a scissor the whole framebuffer is
// cleared, even when the target is only a part of the window.
void Gpu::ClearPixels(const std::optional<glm::ivec4>& scissor, glm::vec4 color) {
  if (scissor && (scissor->z <= 0 || scissor->w <= 0)) return;
  SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
  if (scissor) glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scissor) glDisable(GL_SCISSOR_TEST);
}

void Gpu::SetState(const GpuState& next) {
  if (next == state) return;
  // The flush must come before the assignment, because Resolve reads state for the batch gathered
  // so far. An equal state returns earlier and lets the batch go on growing.
  Flush();
  state = next;
}

void Gpu::AddTriangle(const GpuVertex& a, const GpuVertex& b, const GpuVertex& c) {
  vertices.insert(vertices.end(), {a, b, c});
  // The shape is read back from the end of vertices, since HoldShape works out its place in the
  // draw call from the size after the insertion.
  if (holding != nullptr && target == nullptr) HoldShape(&vertices[vertices.size() - 3], 3, false);
}

void Gpu::AddQuad(const std::array<GpuVertex, 4>& corners) {
  // Split along the diagonal from corner 0 to corner 2, so a quad takes six vertices.
  vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
  if (holding != nullptr && target == nullptr) HoldShape(&vertices[vertices.size() - 6], 6, IsUpright(corners));
}

Gpu::DeviceState Gpu::Resolve() const {
  return {.program = state.program,
          .texture = state.texture != nullptr ? state.texture->name : 0,
          .mask = state.mask != nullptr ? state.mask->name : 0,
          .parameters = state.parameters,
          .scissor = state.clip ? std::optional(
                                      glm::ivec4(glm::ivec2(*state.clip) + targetCorner, state.clip->z, state.clip->w))
                                : std::nullopt,
          .blend = state.blend,
          .targetSize = targetSize};
}

// A shape on the window is known by its corners and by everything that decides how they are drawn: the program, what
// its textures hold, the clip and the place of the screen. The software driver draws a rectangle a little differently
// when it starts on an odd triangle of its draw call, so that counts too.
void Gpu::HoldShape(const GpuVertex* corners, std::size_t count, bool upright) {
  // A rectangle that starts on an odd triangle of its call is drawn as two triangles.
  const bool oddTriangle = ((vertices.size() - count) / 3) % 2 == 1;
  // For example, a quad after a single triangle: 9 vertices less its own 6 leave 3, which is one
  // triangle before it, so it starts on an odd one.
  upright = upright && !oddTriangle;
  std::uint64_t hash = Mix(static_cast<std::uint64_t>(state.program), state.blend ? 7 : 8);
  // The contents digest is used and not the texture's name, so a picture redrawn under the same
  // name changes the hash of the shapes that show it.
  hash = Mix(hash, state.texture != nullptr ? state.texture->contents : 0);
  hash = Mix(hash, state.mask != nullptr ? state.mask->contents : 0);
  hash = MixBytes(hash, state.parameters);
  hash = state.clip ? MixBytes(hash, *state.clip) : Mix(hash, 9);
  hash = MixBytes(hash, glm::ivec4(targetCorner, targetSize));
  hash = Mix(hash, oddTriangle ? 1 : 0);
  hash = MixVertices(hash, corners, count);

  glm::vec2 low = corners[0].position;
  glm::vec2 high = low;
  for (std::size_t index = 1; index < count; ++index) {
    low = glm::min(low, corners[index].position);
    high = glm::max(high, corners[index].position);
  }
  // The box is widened by a pixel on each side: an extent from 10.2 to 20.5 becomes 9 to 22.
  // Corners far outside are pulled in before the conversion, because a float beyond the range of
  // int has no defined result.
  const glm::ivec2 lowPixel = glm::ivec2(glm::floor(glm::max(low, glm::vec2(-1e6F)))) - 1;
  const glm::ivec2 highPixel = glm::ivec2(glm::ceil(glm::min(high, glm::vec2(1e6F)))) + 1;
  // Up to here the box is relative to the target, as the clip is. It is moved to window pixels
  // last, the coordinates in which Damage compares boxes.
  PixelBox box = Intersection({lowPixel, highPixel}, {0, 0, targetSize.x, targetSize.y});
  if (state.clip) box = Intersection(box, ToBox(*state.clip));
  box += PixelBox(targetCorner, targetCorner);
  shapes.push_back({hash, box, upright});
}

void Gpu::Flush() {
  if (vertices.empty()) return;
  // Counts batches as they are gathered. A held batch counts once, however many rectangles Replay
  // later draws it in.
  ++drawCalls;
  const DeviceState device = Resolve();
  if (target != nullptr) {
    DrawsInto(MixVertices(MixDevice(target->contents, device), vertices.data(), vertices.size()));
  }
  if (holding == nullptr) {
    windowSpoiled = windowSpoiled || target == nullptr;
    Draw(device, vertices.data(), vertices.size(), std::nullopt);
    vertices.clear();
    return;
  }
  PixelBox box{0};
  if (target == nullptr) {
    // The software driver draws the rectangles of a call as rectangles only when all its shapes are such, and its
    // triangles come out a step apart when others of their call change: so a shape also changes with its call's way
    // of drawing, and in a call of triangles with any of them.
    const auto call = std::span(shapes).subspan(callStart);
    // One shape that is not upright makes the whole call one of triangles. Then the digest of the
    // call enters the hash of each of its shapes, so a change in one of them marks them all as
    // changed. It is complete before the loop below rewrites the hashes it is made from.
    const bool rectangles = std::ranges::all_of(call, &Shape::upright);
    std::uint64_t whole = 11;
    if (!rectangles) {
      for (const Shape& shape : call) whole = Mix(whole, shape.hash);
    }
    for (Shape& shape : call) {
      box = Union(box, shape.box);
      shape.hash = Mix(shape.hash, rectangles ? 10 : whole);
      shape.upright = rectangles;
    }
  }
  // The step notes the place of its vertices as an index, taken before they are appended; a
  // pointer would dangle once heldVertices grows.
  Hold({.kind = Step::Kind::Draw,
        .onWindow = target == nullptr,
        .first = heldVertices.size(),
        .count = vertices.size(),
        .state = device,
        .box = box});
  heldVertices.insert(heldVertices.end(), vertices.begin(), vertices.end());
  vertices.clear();
}

// Field by field: the state's padding, and a clip that is not there, hold bytes that mean nothing.
std::uint64_t Gpu::MixDevice(std::uint64_t hash, const DeviceState& device) {
  hash = Mix(Mix(Mix(hash, static_cast<std::uint64_t>(device.program)), device.texture), device.mask);
  hash = MixBytes(hash, device.parameters);
  hash = device.scissor ? MixBytes(hash, *device.scissor) : Mix(hash, 9);
  return MixBytes(Mix(hash, device.blend ? 7 : 8), device.targetSize);
}

void Gpu::DrawsInto(std::uint64_t what) {
  if (target != nullptr) target->contents = Mix(target->contents, what);
}

// callStart is the index in shapes where the next draw call begins. A clear adds its shape before
// it calls this, so that shape stays out of the next call's span.
void Gpu::Hold(Step step) {
  held.push_back(std::move(step));
  callStart = shapes.size();
}

// A write comes before the draw call that is being gathered, as it would have reached the device before it.
void Gpu::HoldWrite(const GpuTexture& texture, glm::ivec2 at, const Bitmap& bitmap) {
  // Goes straight into held and not through Hold, which would move callStart past the shapes of
  // the batch still being gathered. The bitmap is copied, so the caller's may change before the
  // frame is replayed.
  held.push_back({.kind = Step::Kind::Write, .first = heldWrites.size()});
  heldWrites.push_back({texture.name, at, bitmap});
}

// Held steps refer to textures and framebuffers by name. Freed at once, a name could be handed out
// again and an earlier step would then use the wrong picture, so EndFrame deletes them after
// replaying.
void Gpu::HoldDeletion(unsigned texture, unsigned framebuffer) { heldDeletions.emplace_back(texture, framebuffer); }

void Gpu::Draw(const DeviceState& device, const GpuVertex* first, std::size_t count,
               const std::optional<glm::ivec4>& scissor) {
  const std::optional<glm::ivec4> within = Within(device.scissor, scissor);
  if (within && (within->z <= 0 || within->w <= 0)) return;
  Apply(device, within);
  // The pointers lead into ordinary memory, not into a buffer object, so no array buffer may be
  // bound and the vertices must stay in place until glDrawArrays returns.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &first->position);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &first->uv);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &first->color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

const Gpu::Program& Gpu::Linked(GpuProgram program) {
  const auto index = static_cast<std::size_t>(program);
  Program& linked = programs[index];
  // Programs are built at first use, with the name 0 standing for not yet built. The mask's
  // sampler is set to unit 1 once, which needs the program in use; the picture's sampler keeps its
  // initial value, unit 0.
  if (linked.name == 0) {
    const FirstUses::Timer timer("program {}", kProgramNames[index]);
    linked.name = LinkProgram(kFragmentBodies[index]);
    linked.pixelSize = glGetUniformLocation(linked.name, "pixelSize");
    linked.parameters = glGetUniformLocation(linked.name, "parameters");
    glUseProgram(linked.name);
    glUniform1i(glGetUniformLocation(linked.name, "mask"), 1);
  }
  return linked;
}

void Gpu::Apply(const DeviceState& device, const std::optional<glm::ivec4>& scissor) {
  const Program& program = Linked(device.program);
  glUseProgram(program.name);
  const glm::vec2 pixelSize = 1.0F / glm::vec2(device.targetSize);
  glUniform2fv(program.pixelSize, 1, &pixelSize.x);
  glUniform4fv(program.parameters, 1, &device.parameters.x);
  // Unit 0 is made active again after the mask is bound, or the picture below would be bound to
  // the mask's unit.
  if (device.mask != 0) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, device.mask);
    glActiveTexture(GL_TEXTURE0);
  }
  if (device.texture != 0) glBindTexture(GL_TEXTURE_2D, device.texture);
  SetEnabled(GL_BLEND, device.blend);
  SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
  if (scissor) glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
}

void Gpu::BeginFrame() {
  // Triangles gathered before the frame are drawn at once, as nothing is held yet. Since holding
  // is shared by all Gpu objects, only one of them can have a frame open at a time.
  Flush();
  if (holding != nullptr) throw std::logic_error("a frame began inside another");
  holding = this;
  held.clear();
  heldVertices.clear();
  heldWrites.clear();
  // The lists of the frame just drawn become the ones to compare with, and the new frame starts
  // empty.
  lastShapes = std::exchange(shapes, {});
  lastOrder = std::exchange(order, 0);
  callStart = 0;
}

const FrameDamage& Gpu::EndFrame(glm::ivec2 windowSize, bool whole) {
  // This flush has to run while holding is still set, so that the last batch joins the held steps
  // instead of being drawn ahead of them.
  Flush();
  holding = nullptr;
  Damage(windowSize, whole);
  Replay(damage.whole ? nullptr : &damage.rectangles);
  // The second replay repeats no texture upload, because a frame with held writes is drawn whole
  // and never gets here.
  if (checkFrames && !damage.whole) {
    const Bitmap drawn = ReadWindow(windowSize);
    Replay(nullptr);
    const Bitmap expected = ReadWindow(windowSize);
    for (std::size_t index = 0; index < drawn.pixels.size(); ++index) {
      damage.stalePixels += drawn.pixels[index] == expected.pixels[index] ? 0 : 1;
    }
  }
  for (const auto& [texture, framebuffer] : heldDeletions) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
  }
  heldDeletions.clear();
  // These are noted after Damage has used the values of the frame before.
  wroteLastFrame = !heldWrites.empty();
  lastWindowSize = windowSize;
  windowSpoiled = false;
  return damage;
}

void Gpu::Damage(glm::ivec2 windowSize, bool whole) {
  damage = {};
  const auto drawWhole = [&] {
    damage.whole = true;
    damage.rectangles = {{0, 0, windowSize.x, windowSize.y}};
    damage.pixels = Area(damage.rectangles.front());
  };
  // Where the driver is made to finish its work, as when a texture that it reads is written or another target is
  // drawn into, changes how it blends by a step here and there; what a frame that finished elsewhere left cannot stay.
  // Now and then a frame is drawn whole anyway, which bounds how long a pixel that the driver rounded otherwise in
  // a frame drawn whole, where these rules do not foresee it, can stay a step apart.
  const bool due = ++framesInPart >= kMostFramesInPart;
  // The first frame is whole because windowSpoiled starts out true. After a reset here, 119 frames
  // may pass before the 120th is due, and frames in which nothing changes count as well.
  if (whole || alwaysWhole || windowSpoiled || windowSize != lastWindowSize || order != lastOrder ||
      !heldWrites.empty() || wroteLastFrame || due) {
    framesInPart = 0;
    return drawWhole();
  }
  std::vector<std::uint64_t> before(lastShapes.size());
  std::vector<std::uint64_t> after(shapes.size());
  std::ranges::transform(lastShapes, before.begin(), &Shape::hash);
  std::ranges::transform(shapes, after.begin(), &Shape::hash);
  std::vector<bool> keptBefore;
  std::vector<bool> keptAfter;
  if (!PairInOrder(before, after, kMostChangedShapes, keptBefore, keptAfter)) return drawWhole();
  std::vector<PixelBox> changed;
  // Both lists are needed: the old box of a shape that went has to be repainted, and so has the
  // new box of one that came. A shape that moved is in both, as its hash includes its corners.
  for (std::size_t index = 0; index < lastShapes.size(); ++index) {
    if (!keptBefore[index]) changed.push_back(lastShapes[index].box);
  }
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    if (!keptAfter[index]) changed.push_back(shapes[index].box);
  }
  // With no rectangles and whole unset, Replay leaves the window alone but still draws into the
  // textures. This test comes before the next one, so an unchanged frame stays undrawn even where
  // the window does not keep frames.
  if (changed.empty()) return;
  if (!windowKeepsFrames) return drawWhole();
  std::vector<PixelBox> unsplit;
  for (const Shape& shape : shapes) {
    if (!shape.upright) unsplit.push_back(shape.box);
  }
  damage.rectangles = DamagedRectangles(changed, unsplit, windowSize, kMostRectangles);
  for (const PixelBox& rectangle : damage.rectangles) damage.pixels += Area(rectangle);
  // In a window of 1000 by 500, more than 450000 damaged pixels have the frame drawn whole.
  if (static_cast<double>(damage.pixels) > kMostDamagedShare * windowSize.x * windowSize.y) drawWhole();
}

void Gpu::Replay(const std::vector<PixelBox>* rectangles) {
  // Steps that bind a target or draw into a texture run once and unclipped. Those on the window
  // run once for each rectangle they reach, so the rectangles must not overlap: a blended shape
  // would be blended twice there. Steps held before the first target step go to whatever
  // framebuffer is bound.
  for (const Step& step : held) {
    if (step.onWindow && rectangles != nullptr) {
      for (const PixelBox& rectangle : *rectangles) {
        if (Overlap(step.box, rectangle)) ReplayStep(step, ToScissor(rectangle));
      }
    } else {
      ReplayStep(step, std::nullopt);
    }
  }
}

void Gpu::ReplayStep(const Step& step, const std::optional<glm::ivec4>& scissor) {
  switch (step.kind) {
    case Step::Kind::Window:
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      SetViewport(step.corner, step.size);
      break;
    case Step::Kind::Texture:
      glBindFramebuffer(GL_FRAMEBUFFER, step.framebuffer);
      SetViewport({0, 0}, step.size);
      break;
    case Step::Kind::Write: {
      const HeldWrite& write = heldWrites[step.first];
      GpuTexture::Upload(write.texture, write.at, write.bitmap);
      break;
    }
    case Step::Kind::Clear: ClearPixels(scissor, step.color); break;
    // Where the cleared rectangle misses the damaged one, Within gives zero size and ClearPixels
    // does nothing.
    case Step::Kind::ClearRect: ClearPixels(Within(step.rectangle, scissor), step.color); break;
    case Step::Kind::Draw: Draw(step.state, &heldVertices[step.first], step.count, scissor); break;
  }
}

// The rows stay bottom first, as OpenGL delivers them; EndFrame only compares two such readings
// with each other.
Bitmap Gpu::ReadWindow(glm::ivec2 windowSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Bitmap bitmap(windowSize);
  glReadPixels(0, 0, windowSize.x, windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void Gpu::Finish() {
  if (holding != nullptr) throw std::logic_error("the device cannot finish a frame that is held");
  Flush();
  glFinish();
}

Bitmap Gpu::ReadTarget() {
  if (holding != nullptr) throw std::logic_error("a held frame cannot be read");
  Flush();
  Bitmap bitmap(targetSize);
  glReadPixels(targetCorner.x, targetCorner.y, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  // OpenGL returns the lowest row first, so rows are swapped from the outside in. With a height of
  // 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < targetSize.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, targetSize.y - 1 - y));
  }
  return bitmap;
}

int Gpu::TakeDrawCalls() { return std::exchange(drawCalls, 0); }

}  // namespace engine
