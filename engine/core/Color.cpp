#include "engine/core/Color.h"

namespace zv {

Color Color::Hsv(float hue, float saturation, float value) {
  const auto channel = [=](float offset) {
    const float sector = Repeat(offset + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace zv
