#include "engine/render/flat/Polygon.h"

#include <numeric>

namespace zv {
namespace {

constexpr float kDegreesPerArcStep = 5;

bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> left, Vec2 a, Vec2 b, Vec2 c, float winding) {
  if (Cross(b - a, c - b) * winding < 0) return false;
  return std::none_of(left.begin(), left.end(), [&](uint32_t index) {
    const Vec2 p = outline[index];
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) * winding >= 0 && Cross(c - b, p - b) * winding >= 0 &&
           Cross(a - c, p - c) * winding >= 0;
  });
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

Bounds2D BoundsOf(std::span<const Vec2> outline) {
  Bounds2D bounds{outline.front(), outline.front()};
  for (const Vec2 corner : outline) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return bounds;
}

bool Encloses(std::span<const Vec2> outline, Vec2 point) {
  bool isInside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i] - point;
    const Vec2 b = outline[(i + 1) % outline.size()] - point;
    const bool crossesToTheRight = (a.y > 0) != (b.y > 0) && (Cross(a, b) > 0) == (b.y > 0);
    if (crossesToTheRight) isInside = !isInside;
  }
  return isInside;
}

std::vector<uint32_t> Triangulate(std::span<const Vec2> outline) {
  const float winding = SignedArea(outline) < 0 ? -1 : 1;
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<uint32_t> triangles;
  for (size_t at = 0, misses = 0; left.size() >= 3;) {
    at %= left.size();
    const uint32_t a = left[(at + left.size() - 1) % left.size()];
    const uint32_t b = left[at];
    const uint32_t c = left[(at + 1) % left.size()];
    // An outline that crosses itself may have no ear left; cutting any corner then still ends the loop.
    if (misses >= left.size() || IsEar(outline, left, outline[a], outline[b], outline[c], winding)) {
      triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + at);
      misses = 0;
    } else {
      ++misses;
    }
    ++at;
  }
  return triangles;
}

std::vector<Vec2> OutwardSteps(std::span<const Vec2> outline) {
  std::vector<Vec2> steps;
  OutwardSteps(outline, steps);
  return steps;
}

void OutwardSteps(std::span<const Vec2> outline, std::vector<Vec2>& steps) {
  const size_t count = outline.size();
  const float winding = SignedArea(outline) < 0 ? -1 : 1;
  const auto sideNormal = [&](size_t i) {
    const Vec2 side = Normalized(outline[(i + 1) % count] - outline[i]);
    return Vec2(side.y, -side.x) * winding;
  };
  steps.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = sideNormal((i + count - 1) % count);
    const Vec2 after = sideNormal(i);
    steps[i] = (before + after) / std::max(1 + glm::dot(before, after), 0.15f);
  }
}

std::vector<Vec2> ArcPoints(float radius, float startAngle, float sweep) {
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kDegreesPerArcStep)));
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) points.push_back(UnitVector(startAngle + sweep * i / steps) * radius);
  return points;
}

std::vector<Vec2> RegularPolygon(int corners, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < corners; ++i) points.push_back(UnitVector(90 + 360.0f * i / corners) * radius);
  return points;
}

std::vector<Vec2> StarPolygon(int tips, float radius, float innerRadius) {
  std::vector<Vec2> points = RegularPolygon(2 * tips, 1);
  for (size_t i = 0; i < points.size(); ++i) points[i] *= i % 2 ? innerRadius : radius;
  return points;
}

}  // namespace zv
