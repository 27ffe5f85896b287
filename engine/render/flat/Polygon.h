#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace zv {

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);
/// The smallest upright rectangle round an outline, which must not be empty.
Bounds2D BoundsOf(std::span<const Vec2> outline);
bool Encloses(std::span<const Vec2> outline, Vec2 point);
/// Cuts a simple polygon into triangles, three indices each, wound as the outline is.
std::vector<uint32_t> Triangulate(std::span<const Vec2> outline);
/// For each corner, the step that moves both its sides outwards by 1; shortened at very sharp corners.
std::vector<Vec2> OutwardSteps(std::span<const Vec2> outline);
/// The same, into storage that is used again.
void OutwardSteps(std::span<const Vec2> outline, std::vector<Vec2>& steps);
/// Points on a circle about the origin, from `startAngle` through `sweep` degrees anticlockwise, both ends included.
std::vector<Vec2> ArcPoints(float radius, float startAngle, float sweep);
/// Corners about the origin with the first at the top.
std::vector<Vec2> RegularPolygon(int corners, float radius);
std::vector<Vec2> StarPolygon(int tips, float radius, float innerRadius);

}  // namespace zv
