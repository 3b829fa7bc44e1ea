#pragma once

#include <cstdint>

namespace engine {

/// Channels from 0 to 1, not premultiplied. White by default, the tint that changes nothing.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(double factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// `Rgb(0xef7b66)` is the colour that a drawing writes as #ef7b66.
constexpr Color Rgb(std::uint32_t hex, double alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
