#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace zv {

/// Cuts a simple polygon, concave or not, wherever the segment passes right through it, from outside to outside.
/// Returns the pieces, which are wound as the polygon is and together cover it; a single piece means that nothing was
/// cut. Touching a corner or running along a side cuts nothing, and no chip smaller than `minPieceArea` comes off.
std::vector<std::vector<Vec2>> CutPolygon(std::span<const Vec2> outline, Vec2 from, Vec2 to, float minPieceArea = 0);

}  // namespace zv
