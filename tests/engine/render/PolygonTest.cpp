/*
 * Checks the triangulation of flat outlines against facts that hold for simple polygons in
 * general, so no expected triangle list is stored. The test gives outlines to Triangulate in both
 * windings and reads the result as index triples into the outline. It then combines a count, a
 * winding check, an area sum and random point samples. None of these would prove exact cover
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/flat/Polygon.h"

namespace zv {
namespace {

using Outline = std::vector<Vec2>;

// The signs must agree but may be either, so both windings work. The comparisons are strict: a
// point on an edge is in no triangle, and a sample on an edge shared by two triangles is not
// counted twice.
bool IsInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float ab = Cross(b - a, p - a), bc = Cross(c - b, p - b), ca = Cross(a - c, p - c);
  return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

/// A strip under a gentle curve and back along it, as the side of a cut piece is drawn: its corners are all but
/// in line.
Outline CurvedStrip(int corners, float bend, float thickness) {
  // The lower edge runs left to right and the upper edge back, which winds the outline
  // counterclockwise with y up. It has 2 * (corners + 1) points, so 60 gives 122. The curve peaks
  // at bend / 4 in the middle: a bend of 0.01 rises just 0.0025.
  Outline strip;
  const auto curve = [&](int i) {
    const float x = static_cast<float>(i) / static_cast<float>(corners);
    return Vec2(x, bend * x * (1 - x));
  };
  for (int i = 0; i <= corners; ++i) strip.push_back(curve(i) - Vec2(0, thickness));
  for (int i = corners; i >= 0; --i) strip.push_back(curve(i));
  return strip;
}

// Triangles that overlap nowhere, reach nowhere outside and add up to the outline's area cover it exactly once.
TEST(PolygonTest, TriangulationCoversASimplePolygonOnceWithTrianglesWoundAsItIs) {
  Outline comb{{0, 0}, {10, 0}, {10, 6}};
  for (int tooth = 4; tooth >= 0; --tooth) {
    // The notches are cut from right to left, to go on from the corner at (10, 6). Tooth 4 has x =
    // 8 and cuts between 9.5 and 8.5, down to y = 2.
    const float x = 2.0f * static_cast<float>(tooth);
    comb.insert(comb.end(), {{x + 1.5f, 6}, {x + 1.5f, 2}, {x + 0.5f, 2}, {x + 0.5f, 6}});
  }
  comb.push_back({0, 6});
  const struct {
    const char* name;
    Outline outline;
  } cases[] = {
      {"cup", {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}},
      {"star", StarPolygon(7, 4, 1.5f)},
      {"comb", comb},
      {"corners on a side", {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 4}, {0, 4}, {0, 2}}},
      {"arch of nearly straight corners", CurvedStrip(60, 0.01f, 0.002f)},
      {"band under an arc", CurvedStrip(40, 1.5f, 0.3f)},
  };
  RandomStream dice(3);
  for (const auto& test : cases) {
    for (const Outline& outline : {test.outline, Outline(test.outline.rbegin(), test.outline.rend())}) {
      const std::vector<uint32_t> triangles = Triangulate(outline);
      ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2)) << test.name;
      const auto corner = [&](size_t i) { return outline[triangles[i]]; };
      float area = 0;
      for (size_t i = 0; i < triangles.size(); i += 3) {
        const float twice = Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
        // Zero is allowed, because corners in line can give a flat triangle. A triangle wound
        // against the outline makes the product negative.
        EXPECT_GE(twice * SignedArea(outline), 0) << test.name;
        area += twice / 2;
      }
      EXPECT_NEAR(area, SignedArea(outline), 1e-4f * std::abs(SignedArea(outline))) << test.name;
      const Bounds2D bounds = BoundsOf(outline);
      for (int sample = 0; sample < 2000; ++sample) {
        const Vec2 p{dice.Real(bounds.min.x, bounds.max.x), dice.Real(bounds.min.y, bounds.max.y)};
        int covers = 0;
        for (size_t i = 0; i < triangles.size(); i += 3)
          covers += IsInTriangle(p, corner(i), corner(i + 1), corner(i + 2));
        // This bounds the cover from above alone, since a sample on an inner edge counts as zero.
        // A gap shows up in the area sum instead.
        EXPECT_LE(covers, Encloses(outline, p) ? 1 : 0) << test.name << " at " << p.x << ", " << p.y;
      }
    }
  }
}

}  // namespace
}  // namespace zv
