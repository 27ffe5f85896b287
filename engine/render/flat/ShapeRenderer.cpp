/*
 * Keeps a shape and a brush that the chained setters fill in, and turns them into one batch call
 * per draw. A shape without corners goes out as a brushed rectangle about the origin, one with
 * corners as a line round them or as a filled polygon. The polygon's triangles are worked out at
 * the first filled draw and kept until the shape is replaced.
 */
#include "engine/render/flat/ShapeRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/flat/Polygon.h"

namespace zv {

ShapeRenderer::ShapeRenderer(Shape shape, Color color) : _shape(std::move(shape)), _brush{.color = color} {}

// The kept triangles index the old corners, so they go with them; Draw cuts new ones when it finds
// the list empty.
ShapeRenderer& ShapeRenderer::SetShape(Shape shape) {
  _shape = std::move(shape);
  _triangles.clear();
  return *this;
}

ShapeRenderer& ShapeRenderer::SetColor(Color color) {
  _brush.color = color;
  // A gradient ends here, so a plain colour set after SetGradient replaces both of its colours.
  _brush.bottomColor.reset();
  return *this;
}

ShapeRenderer& ShapeRenderer::SetOutline(float width) {
  _shape.outline = width;
  return *this;
}

ShapeRenderer& ShapeRenderer::SetSoftness(float softness) {
  _brush.softness = softness;
  return *this;
}

ShapeRenderer& ShapeRenderer::SetGradient(Color top, Color bottom) {
  _brush.color = top;
  _brush.bottomColor = bottom;
  return *this;
}

ShapeRenderer& ShapeRenderer::SetFill(Fill fill) {
  _brush.fill = fill;
  return *this;
}

void ShapeRenderer::Draw(Batch& batch) {
  if (_shape.corners.empty()) {
    // SetShape and SetOutline change only the shape, so the brush takes over both values at each
    // draw.
    _brush.cornerRadius = _shape.cornerRadius;
    _brush.outline = _shape.outline;
    batch.DrawShape(CenteredBounds(Vec2(0), _shape.size), _brush);
  } else if (_shape.outline > 0) {
    std::vector<LinePoint> line;
    for (const Vec2 corner : _shape.corners) line.push_back({corner, _shape.outline, _brush.color});
    batch.DrawLine(line, true);
  } else {
    if (_triangles.empty()) _triangles = Triangulate(_shape.corners);
    batch.DrawPolygon(_shape.corners, _brush.color, _triangles, _brush.softness);
  }
}

std::optional<Bounds2D> ShapeRenderer::Extent() const {
  Bounds2D extent = CenteredBounds(Vec2(0), _shape.size);
  if (!_shape.corners.empty()) {
    // Starts from a corner rather than from zero, so that a polygon lying away from the origin is
    // not stretched to reach it. Corners (1, 1), (3, 1) and (1, 2) with a softness of 0.1 and no
    // outline give (0.8, 0.8) to (3.2, 2.2).
    extent = {_shape.corners.front(), _shape.corners.front()};
    for (const Vec2 corner : _shape.corners) extent = {glm::min(extent.min, corner), glm::max(extent.max, corner)};
  }
  // A blur reaches half its width past a straight edge and nearly twice its width past a sharp corner of a polygon;
  // an outlined polygon's line reaches half its width.
  const float reach = 2 * _brush.softness + _shape.outline;
  return Bounds2D{extent.min - reach, extent.max + reach};
}

}  // namespace zv
