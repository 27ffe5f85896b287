/*
 * Converts colours to hue, saturation and value and back, with hue given as a fraction of a full
 * turn.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace zv {
namespace {

TEST(ColorTest, HsvPartsGoBackToTheColourTheyCameFrom) {
  const struct {
    Color color;
    Color::HsvParts parts;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 1}},
      {{1, 1, 0}, {1 / 6.0f, 1, 1}},
      {{0, 0.5f, 0}, {2 / 6.0f, 1, 0.5f}},
      {{0, 0, 1}, {4 / 6.0f, 1, 1}},
      {{1, 0, 0.5f}, {11 / 12.0f, 1, 1}},
      {{0.6f, 0.6f, 0.6f}, {0, 0, 0.6f}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0.75f, 0.375f, 0.5f}, {0.9444f, 0.5f, 0.75f}},
  };
  // For the last case the range is 0.75 - 0.375 = 0.375, so saturation is 0.5. Hue is (0.375 -
  // 0.5) / 0.375 / 6 = -0.0556, wrapped to 0.9444. Greys have no range and get hue 0.
  for (const auto& [color, parts] : cases) {
    const Color::HsvParts found = color.ToHsv();
    EXPECT_NEAR(found.hue, parts.hue, 1e-4) << color.r << " " << color.g << " " << color.b;
    EXPECT_NEAR(found.saturation, parts.saturation, 1e-4);
    EXPECT_NEAR(found.value, parts.value, 1e-4);
    const Color back = Color::Hsv(found);
    EXPECT_NEAR(back.r, color.r, 1e-4);
    EXPECT_NEAR(back.g, color.g, 1e-4);
    EXPECT_NEAR(back.b, color.b, 1e-4);
  }
}

}  // namespace
}  // namespace zv
