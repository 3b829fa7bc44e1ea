#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool offscreen = false;  ///< draws without a display, for screenshots and measurements
};

/// The window and its drawing context. There is at most one.
class Window {
 public:
  /// Throws std::runtime_error with a line fit to show the user.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// On a dense display this is more than the size the window was asked to have.
  glm::ivec2 PixelSize() const;
  /// Turns the system's coordinates for a pointer into pixels from the lower left corner.
  glm::dvec2 ToPixels(glm::ivec2 pointer) const;
  bool IsMinimised() const;
  void Present();

 private:
  void Open(const WindowOptions& options);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool offscreen = false;
};

}  // namespace engine
