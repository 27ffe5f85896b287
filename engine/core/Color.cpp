#include "engine/core/Color.h"

namespace zv {

Color Color::Hsv(float hue, float saturation, float value) {
  const auto channel = [=](float offset) {
    const float sector = Repeat(offset + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

Color::HsvParts Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float range = value - std::min({r, g, b});
  if (range <= 0) return {0, 0, value};
  // The hue in sixths of the circle, measured from the channel that is highest.
  float sixths = 0;
  if (value == r) {
    sixths = (g - b) / range;
  } else if (value == g) {
    sixths = 2 + (b - r) / range;
  } else {
    sixths = 4 + (r - g) / range;
  }
  return {Repeat(sixths, 6) / 6, range / value, value};
}

}  // namespace zv
