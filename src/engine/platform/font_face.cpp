#include "engine/platform/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/platform/sdl_support.h"

namespace engine {
namespace {

// The library reports whole pixels, so lengths are taken at a size where a pixel is next to nothing.
constexpr int kMeasuringSize = 1000;

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
  return static_cast<std::uint8_t>(pixels[(y * (surface.pitch / 4)) + x] >> 24U);
}

// The inked part of a rendered glyph whose pen stood at `pen`.
GlyphCoverage Crop(const SDL_Surface& surface, glm::ivec2 pen) {
  glm::ivec2 first{surface.w, surface.h};
  glm::ivec2 last{-1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  GlyphCoverage glyph{.size = last - first + 1, .topLeft = {first.x - pen.x, pen.y - first.y}, .alpha = {}};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) glyph.alpha.push_back(AlphaAt(surface, x, y));
  }
  return glyph;
}

}  // namespace

struct FontFace::Font {
  TTF_Font* handle = nullptr;
  int size = kMeasuringSize;

  TTF_Font* At(int pixelsPerEm) {
    if (size != pixelsPerEm) TTF_SetFontSize(handle, pixelsPerEm);
    size = pixelsPerEm;
    return handle;
  }
};

FontFace::FontFace(const std::filesystem::path& file, int faceIndex) : font(std::make_unique<Font>()) {
  if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
  font->handle = TTF_OpenFontIndex(file.c_str(), font->size, faceIndex);
  if (font->handle == nullptr) {
    TTF_Quit();
    ThrowSdlError("cannot read the font " + file.string());
  }
  TTF_SetFontHinting(font->handle, TTF_HINTING_NONE);
}

FontFace::~FontFace() {
  TTF_CloseFont(font->handle);
  TTF_Quit();
}

std::optional<double> FontFace::Advance(char32_t character) {
  if (TTF_GlyphIsProvided32(font->handle, character) == 0) return std::nullopt;
  int advance = 0;
  TTF_GlyphMetrics32(font->At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<double>(advance) / kMeasuringSize;
}

// Only shaping reads a modern font's kerning, so the pair is shaped between two bars, which never overhang.
double FontFace::Kerning(char32_t left, char32_t right) {
  if (std::max(left, right) > 0xFFFF) return 0;
  const std::array<Uint16, 5> text{'|', static_cast<Uint16>(left), static_cast<Uint16>(right), '|', 0};
  int width = 0;
  if (TTF_SizeUNICODE(font->At(kMeasuringSize), text.data(), &width, nullptr) != 0) return 0;
  const double apart = Advance(left).value_or(0) + Advance(right).value_or(0) + (2 * Advance('|').value_or(0));
  return (static_cast<double>(width) / kMeasuringSize) - apart;
}

GlyphCoverage FontFace::Rasterise(char32_t character, int pixelsPerEm) {
  TTF_Font* handle = font->At(pixelsPerEm);
  const Surface surface(TTF_RenderGlyph32_Blended(handle, character, {255, 255, 255, 255}));
  if (!surface) return {};
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(handle, character, &left, nullptr, nullptr, &top, nullptr);
  // The surface grows to hold a glyph that reaches left of the pen or above the line.
  return Crop(*surface, {std::max(0, -left), std::max(top, TTF_FontAscent(handle))});
}

}  // namespace engine
