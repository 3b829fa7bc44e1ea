#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, top row first.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {});

  /// All three throw std::runtime_error, naming the file and the reason.
  static Bitmap LoadPng(const std::filesystem::path& file);
  static Bitmap DecodePng(std::string_view bytes, const std::string& name);
  void SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[(y * size.x) + x]; }
  const Pixel& At(int x, int y) const { return pixels[(y * size.x) + x]; }
  bool IsOpaque() const;
};

}  // namespace engine
