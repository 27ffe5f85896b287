#include "engine/render/flat/Polygon.h"

#include <utility>

namespace zv {
namespace {

constexpr float kDegreesPerArcStep = 5;

/// A corner that turns less than this, against the lengths of its sides, is taken to turn the wrong way.
constexpr float kFlatTurn = 1e-3f;

/// Whether a corner turns against the winding, or too little to tell. Only such corners need be tested against an ear
/// of a simple polygon: wherever another corner lies in it, one of these does too.
bool MayLieInEars(Vec2 before, Vec2 corner, Vec2 after, float winding) {
  const Vec2 in = corner - before;
  const Vec2 out = after - corner;
  const float turn = Cross(in, out) * winding;
  return turn <= 0 || turn * turn <= kFlatTurn * kFlatTurn * glm::dot(in, in) * glm::dot(out, out);
}

bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> inward, Vec2 a, Vec2 b, Vec2 c, float winding) {
  if (Cross(b - a, c - b) * winding < 0) return false;
  return std::none_of(inward.begin(), inward.end(), [&](uint32_t index) {
    const Vec2 p = outline[index];
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) * winding >= 0 && Cross(c - b, p - b) * winding >= 0 &&
           Cross(a - c, p - c) * winding >= 0;
  });
}

/// The corners left that may lie in an ear, kept up to date as ears are cut off.
class InwardCorners {
 public:
  InwardCorners(std::span<const Vec2> outline, float winding)
      : _outline(outline), _winding(winding), _isListed(outline.size()) {}

  std::span<const uint32_t> List() const { return _list; }
  /// Looks at a corner again, now that these are its neighbours.
  void Update(uint32_t before, uint32_t corner, uint32_t after) {
    const bool isInward = MayLieInEars(_outline[before], _outline[corner], _outline[after], _winding);
    if (isInward == static_cast<bool>(_isListed[corner])) return;
    _isListed[corner] = isInward;
    if (isInward) {
      _list.push_back(corner);
    } else {
      std::erase(_list, corner);
    }
  }
  void Remove(uint32_t corner) {
    if (std::exchange(_isListed[corner], false)) std::erase(_list, corner);
  }

 private:
  std::span<const Vec2> _outline;
  float _winding;
  std::vector<uint32_t> _list;
  std::vector<char> _isListed;
};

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
  const auto count = static_cast<uint32_t>(outline.size());
  if (count < 3) return {};
  const float winding = SignedArea(outline) < 0 ? -1 : 1;
  // The corners left, as a ring.
  std::vector<uint32_t> next(count), previous(count);
  for (uint32_t i = 0; i < count; ++i) {
    next[i] = (i + 1) % count;
    previous[i] = (i + count - 1) % count;
  }
  InwardCorners inward(outline, winding);
  for (uint32_t i = 0; i < count; ++i) inward.Update(previous[i], i, next[i]);
  std::vector<uint32_t> triangles;
  triangles.reserve(3 * (count - 2));
  for (uint32_t b = 0, left = count, misses = 0; left >= 3;) {
    const uint32_t a = previous[b];
    const uint32_t c = next[b];
    // An outline that crosses itself may have no ear left; cutting any corner then still ends the loop.
    if (misses < left && !IsEar(outline, inward.List(), outline[a], outline[b], outline[c], winding)) {
      ++misses;
      b = c;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    next[a] = c;
    previous[c] = a;
    --left;
    inward.Remove(b);
    // The corners on either side of the ear turn more sharply now.
    inward.Update(previous[a], a, c);
    inward.Update(a, c, next[c]);
    misses = 0;
    b = next[c];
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
