#include "engine/slicing/PolygonCut.h"

#include "engine/render/flat/Polygon.h"

namespace zv {
namespace {

using Outline = std::vector<Vec2>;

/// A corner that is nearer to the line than this share of the polygon's size lies on it.
constexpr float kOnLineShare = 1e-4f;

struct Blade {
  float Along(Vec2 point) const { return glm::dot(point - origin, direction); }
  /// Positive to the left, and 0 on the line.
  float Side(Vec2 point) const {
    const float side = Cross(direction, point - origin);
    return std::abs(side) <= tolerance ? 0 : side;
  }

  Vec2 origin;
  Vec2 direction;
  float length;
  float tolerance;
};

/// The outline with a corner added wherever a side crosses the blade's line.
Outline WithCrossings(std::span<const Vec2> outline, const Blade& blade) {
  Outline corners;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    corners.push_back(a);
    const float sideA = blade.Side(a);
    const float sideB = blade.Side(b);
    if (sideA * sideB < 0) corners.push_back(Lerp(a, b, sideA / (sideA - sideB)));
  }
  return corners;
}

/// The indices of the corners that the blade touches, in its order.
std::vector<size_t> TouchedCorners(const Outline& corners, const Blade& blade) {
  std::vector<size_t> touched;
  for (size_t i = 0; i < corners.size(); ++i) {
    const float along = blade.Along(corners[i]);
    const bool isInReach = along >= -blade.tolerance && along <= blade.length + blade.tolerance;
    if (isInReach && blade.Side(corners[i]) == 0) touched.push_back(i);
  }
  std::sort(touched.begin(), touched.end(),
            [&](size_t a, size_t b) { return blade.Along(corners[a]) < blade.Along(corners[b]); });
  return touched;
}

/// The corners from one index round to another, both included.
Outline Between(const Outline& corners, size_t first, size_t last) {
  Outline part{corners[first]};
  for (size_t i = first; i != last;) part.push_back(corners[i = (i + 1) % corners.size()]);
  return part;
}

// Between two corners that it touches in turn, the blade is wholly inside, wholly outside or on a side. So the polygon
// is split in two at one such chord at a time, and no case of a grazed corner or side needs telling apart.
void SplitAtChords(Outline corners, const Blade& blade, float minPieceArea, std::vector<Outline>& pieces) {
  const auto isPiece = [&](const Outline& part) {
    const bool leavesTheLine = std::any_of(part.begin(), part.end(), [&](Vec2 p) { return blade.Side(p) != 0; });
    return leavesTheLine && std::abs(SignedArea(part)) > minPieceArea;
  };
  const std::vector<size_t> touched = TouchedCorners(corners, blade);
  for (size_t i = 1; i < touched.size(); ++i) {
    Outline one = Between(corners, touched[i - 1], touched[i]);
    Outline other = Between(corners, touched[i], touched[i - 1]);
    if (!isPiece(one) || !isPiece(other) || !Encloses(corners, (one.front() + one.back()) * 0.5f)) continue;
    SplitAtChords(std::move(one), blade, minPieceArea, pieces);
    return SplitAtChords(std::move(other), blade, minPieceArea, pieces);
  }
  pieces.push_back(std::move(corners));
}

}  // namespace

std::vector<Outline> CutPolygon(std::span<const Vec2> outline, Vec2 from, Vec2 to, float minPieceArea) {
  if (outline.size() < 3 || from == to) return {Outline(outline.begin(), outline.end())};
  const Blade blade{from, Normalized(to - from), glm::distance(from, to),
                    kOnLineShare * glm::length(BoundsOf(outline).Size())};
  std::vector<Outline> pieces;
  SplitAtChords(WithCrossings(outline, blade), blade, minPieceArea, pieces);
  return pieces;
}

}  // namespace zv
