#include "engine/platform/window.h"

#include <GLES2/gl2.h>

#include <array>
#include <string_view>
#include <utility>

#include "engine/platform/sdl_support.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay = "cannot open a window: there is no display";

constexpr std::array<std::pair<SDL_GLattr, int>, 8> kContextAttributes{{
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
    {SDL_GL_STENCIL_SIZE, 0},
}};

// With no display SDL falls back to a driver that shows nothing, which would leave the player waiting for a window.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

/// Asked before SDL is, whose search for a display makes other libraries print complaints of their own.
bool DisplayIsImpossible() {
  const auto unset = [](const char* name) { return SDL_getenv(name) == nullptr; };
  return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("XDG_RUNTIME_DIR") && unset("SDL_VIDEODRIVER");
}

}  // namespace

Window::Window(const WindowOptions& options) {
  if (!options.offscreen && DisplayIsImpossible()) throw std::runtime_error(kNoDisplay);
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise SIGINT and SIGTERM arrive as events, which only a real window's loop reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open a window");
  try {
    Open(options);
  } catch (...) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
  if (FellBackToNoDisplay()) throw std::runtime_error(kNoDisplay);
  for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags);
  if (window == nullptr) ThrowSdlError("cannot open a window");
  // The window has no minimum size. A window system may give it less all the same, and SDL would then go on drawing
  // at the minimum, with the part beyond the window cut off; at any size the screen fits inside bars instead.

  context = SDL_GL_CreateContext(window);
  if (context == nullptr) ThrowSdlError("cannot draw with OpenGL ES 2");
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
  offscreen = options.offscreen;
}

void Window::Close() {
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

glm::dvec2 Window::ToPixels(glm::ivec2 pointer) const {
  glm::ivec2 size{1};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return glm::dvec2(pointer.x + 0.5, size.y - pointer.y - 0.5) * glm::dvec2(PixelSize()) / glm::dvec2(size);
}

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() {
  // Offscreen, nothing would wait for the frame, and the driver could leave it undrawn.
  if (offscreen) glFinish();
  SDL_GL_SwapWindow(window);
}

}  // namespace engine
