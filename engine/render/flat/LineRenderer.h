#pragma once

#include <span>
#include <vector>

#include "engine/render/Brush.h"
#include "engine/render/Renderer.h"

namespace zv {

/// Draws a line with round joins and ends through points of its object's xy plane.
///
///     aim.Add<LineRenderer>(0.1f, kChalk).SetPoints({{0, 0}, {1, 2}}).SetDashes(0, 0.25f);
class LineRenderer : public ChainedRenderer<LineRenderer> {
 public:
  explicit LineRenderer(float width, Color color = kWhite) : _start{{}, width, color}, _end(_start) {}

  LineRenderer& SetPoints(std::vector<Vec2> points);
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoint(size_t index, Vec2 point) { _points.at(index) = point; }
  void AddPoint(Vec2 point) { _points.push_back(point); }
  /// Joins the last point to the first.
  LineRenderer& SetClosed(bool isClosed);

  LineRenderer& SetWidth(float width) { return SetWidth(width, width); }
  LineRenderer& SetWidth(float start, float end);
  LineRenderer& SetColor(Color color) { return SetColor(color, color); }
  LineRenderer& SetColor(Color start, Color end);
  Color GetColor() const { return _start.color; }
  /// Dashes of length 0 are dots. Both lengths are measured without the round ends; a gap of 0 is a whole line.
  LineRenderer& SetDashes(float dash, float gap);

  void Draw(Batch& batch) override;

 private:
  void DrawDashes(Batch& batch, std::span<const LinePoint> line) const;

  std::vector<Vec2> _points;
  LinePoint _start;
  LinePoint _end;
  float _dash = 0;
  float _gap = 0;
  bool _isClosed = false;
};

}  // namespace zv
