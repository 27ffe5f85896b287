#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Brush.h"
#include "engine/render/Renderer.h"

namespace zv {

/// The outline of a flat thing, about the origin.
struct Shape {
  static Shape Rectangle(Vec2 size, float cornerRadius = 0) { return {size, cornerRadius}; }
  /// For an ellipse, scale the object.
  static Shape Circle(float radius) { return {Vec2(2 * radius), radius}; }
  /// `radius` is the outer one.
  static Shape Ring(float radius, float thickness) { return {Vec2(2 * radius), radius, thickness}; }
  /// A simple polygon, concave or not, in either winding.
  static Shape Polygon(std::vector<Vec2> corners) { return {.corners = std::move(corners)}; }

  Vec2 size{0};
  float cornerRadius = 0;
  float outline = 0;  ///< Above 0, only the edge is drawn, this wide.
  std::vector<Vec2> corners;
};

/// Draws a flat shape at its object, sharp at any size.
///
///     dot.Add<ShapeRenderer>(Shape::Circle(0.2f), kChalk).SetOrder(1);
class ShapeRenderer : public ChainedRenderer<ShapeRenderer> {
 public:
  explicit ShapeRenderer(Shape shape, Color color = kWhite);

  ShapeRenderer& SetShape(Shape shape);
  const Shape& GetShape() const { return _shape; }
  ShapeRenderer& SetColor(Color color);
  Color GetColor() const { return _brush.color; }
  /// Draws only the edge, this wide.
  ShapeRenderer& SetOutline(float width);
  /// Blurs the edge over this width: a shadow or a glow.
  ShapeRenderer& SetSoftness(float softness);
  /// Not for polygons.
  ShapeRenderer& SetGradient(Color top, Color bottom);
  /// Not for polygons.
  ShapeRenderer& SetFill(Fill fill);

  void Draw(Batch& batch) override;
  std::optional<Bounds2D> Extent() const override;

 private:
  Shape _shape;
  Brush _brush;
  std::vector<uint32_t> _triangles;  ///< Of a polygon, once it has been drawn.
};

}  // namespace zv
