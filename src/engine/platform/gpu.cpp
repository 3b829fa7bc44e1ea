#include "engine/platform/gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/first_use.h"

namespace engine {
namespace {

constexpr std::array kAttributes{"aPosition", "aUv", "aColor"};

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
  for (GLuint index = 0; index < kAttributes.size(); ++index) glBindAttribLocation(program, index, kAttributes[index]);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
  }
  return program;
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

}  // namespace

Gpu::Gpu() {
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (GLuint index = 0; index < kAttributes.size(); ++index) glEnableVertexAttribArray(index);
}

Gpu::~Gpu() {
  for (const Program& program : programs) glDeleteProgram(program.name);
}

void Gpu::SetTarget(GpuTexture& texture) {
  Flush();
  texture.BindAsTarget();
  SetViewport({0, 0}, texture.Size());
}

void Gpu::SetWindowTarget(glm::ivec2 corner, glm::ivec2 size) {
  Flush();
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
  glDisable(GL_SCISSOR_TEST);
  glClearColor(premultipliedColor.r, premultipliedColor.g, premultipliedColor.b, premultipliedColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearRect(glm::ivec4 pixels, glm::vec4 premultipliedColor) {
  Flush();
  glEnable(GL_SCISSOR_TEST);
  glScissor(targetCorner.x + pixels.x, targetCorner.y + pixels.y, pixels.z, pixels.w);
  glClearColor(premultipliedColor.r, premultipliedColor.g, premultipliedColor.b, premultipliedColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::SetState(const GpuState& next) {
  if (next == state) return;
  Flush();
  state = next;
}

void Gpu::AddTriangle(const GpuVertex& a, const GpuVertex& b, const GpuVertex& c) {
  vertices.insert(vertices.end(), {a, b, c});
}

void Gpu::AddQuad(const std::array<GpuVertex, 4>& corners) {
  vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void Gpu::Flush() {
  if (vertices.empty()) return;
  ApplyState();
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &vertices.front().position);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &vertices.front().uv);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &vertices.front().color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  vertices.clear();
  ++drawCalls;
}

const Gpu::Program& Gpu::Linked(GpuProgram program) {
  const auto index = static_cast<std::size_t>(program);
  Program& linked = programs[index];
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

void Gpu::ApplyState() {
  const Program& program = Linked(state.program);
  glUseProgram(program.name);
  const glm::vec2 pixelSize = 1.0F / glm::vec2(targetSize);
  glUniform2fv(program.pixelSize, 1, &pixelSize.x);
  glUniform4fv(program.parameters, 1, &state.parameters.x);
  if (state.mask != nullptr) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.mask->name);
    glActiveTexture(GL_TEXTURE0);
  }
  if (state.texture != nullptr) glBindTexture(GL_TEXTURE_2D, state.texture->name);
  SetEnabled(GL_BLEND, state.blend);
  SetEnabled(GL_SCISSOR_TEST, state.clip.has_value());
  if (state.clip)
    glScissor(targetCorner.x + state.clip->x, targetCorner.y + state.clip->y, state.clip->z, state.clip->w);
}

void Gpu::Finish() {
  Flush();
  glFinish();
}

Bitmap Gpu::ReadTarget() {
  Flush();
  Bitmap bitmap(targetSize);
  glReadPixels(targetCorner.x, targetCorner.y, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  for (int y = 0; y < targetSize.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, targetSize.y - 1 - y));
  }
  return bitmap;
}

int Gpu::TakeDrawCalls() { return std::exchange(drawCalls, 0); }

}  // namespace engine
