/*
 * Turns PNG pictures into premultiplied bitmaps and back. Both loaders pass their surface, null or
 * not, to one function that converts, checks and copies it; saving divides the alpha out of a
 * copy.
 */
#include "engine/platform/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/sdl_support.h"

namespace engine {
namespace {

// Adding 127 rounds to the nearest: 3 at alpha 128 is 384, and 511 / 255 gives 2 where cutting off
// would give 1.
std::uint8_t Multiply(int channel, int alpha) { return static_cast<std::uint8_t>(((channel * alpha) + 127) / 255); }

// Alpha must not be 0. The cap holds colours brighter than their alpha, which would wrap in a
// byte.
std::uint8_t Divide(int channel, int alpha) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / alpha)); }

Bitmap Premultiplied(Surface surface, const std::string& name) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Catches a failed load and a failed conversion alike.
  if (!surface) ThrowSdlError("cannot read the picture " + name);

  Bitmap bitmap({surface->w, surface->h});
  // Copies by pitch, since a surface's rows may be padded and the bitmap's are not.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
  for (Pixel& p : bitmap.pixels) {
    if (p.a != 255) p = {Multiply(p.r, p.a), Multiply(p.g, p.a), Multiply(p.b, p.a), p.a};
  }
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
  return Premultiplied(Surface(IMG_Load(file.c_str())), file.string());
}

Bitmap Bitmap::DecodePng(std::string_view bytes, const std::string& name) {
  return Premultiplied(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)), name);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface below borrows these pixels, so they must outlive it.
  std::vector<Pixel> straight = pixels;
  for (Pixel& p : straight) {
    if (p.a != 0 && p.a != 255) p = {Divide(p.r, p.a), Divide(p.g, p.a), Divide(p.b, p.a), p.a};
  }
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      straight.data(), size.x, size.y, 32, size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel p) { return p.a == 255; });
}

}  // namespace engine
