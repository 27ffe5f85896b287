#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace zv {

/// Red, green, blue and opacity from 0 to 1, as shown on the screen and not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  /// The parts that Hsv takes, each from 0 to 1.
  struct HsvParts {
    float hue = 0;
    float saturation = 0;
    float value = 0;
  };

  /// Hue, saturation and value, each from 0 to 1.
  static Color Hsv(float hue, float saturation, float value);
  static Color Hsv(HsvParts parts) { return Hsv(parts.hue, parts.saturation, parts.value); }
  /// The opposite of Hsv, for an opaque colour: a grey has hue 0, and black saturation 0 too.
  HsvParts ToHsv() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
  constexpr Color Lighter(float amount) const {
    return {Lerp(r, 1, amount), Lerp(g, 1, amount), Lerp(b, 1, amount), a};
  }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace zv
