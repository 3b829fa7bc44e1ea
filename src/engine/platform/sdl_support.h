#pragma once

// For the platform folder's source files only.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Throws "`what`: SDL's reason".
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace engine
