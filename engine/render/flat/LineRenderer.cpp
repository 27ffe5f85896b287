/*
 * Turns the points into a line whose width and colour run from `_start` to `_end`, and draws it
 * whole or cut into dashes. The setters only store values; all of it is worked out anew at each
 * Draw.
 */
#include "engine/render/flat/LineRenderer.h"

#include "engine/render/Batch.h"

namespace zv {

LineRenderer& LineRenderer::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  return *this;
}

LineRenderer& LineRenderer::SetClosed(bool isClosed) {
  _isClosed = isClosed;
  return *this;
}

LineRenderer& LineRenderer::SetWidth(float start, float end) {
  _start.width = start;
  _end.width = end;
  return *this;
}

LineRenderer& LineRenderer::SetColor(Color start, Color end) {
  _start.color = start;
  _end.color = end;
  return *this;
}

LineRenderer& LineRenderer::SetDashes(float dash, float gap) {
  _dash = dash;
  _gap = gap;
  return *this;
}

void LineRenderer::Draw(Batch& batch) {
  std::vector<float> distances(_points.size());
  for (size_t i = 1; i < _points.size(); ++i)
    distances[i] = distances[i - 1] + glm::distance(_points[i - 1], _points[i]);
  std::vector<LinePoint> line;
  for (size_t i = 0; i < _points.size(); ++i) {
    // Blends by distance, not by index: points at 0, 1 and 4 along the line get 0, 0.25 and 1.
    line.push_back(Lerp(_start, _end, InverseLerp(0, distances.back(), distances[i])));
    line.back().position = _points[i];
  }

  if (_gap <= 0 || line.size() < 2) return batch.DrawLine(line, _isClosed);
  // The closing link becomes an ordinary one, blending back to the start's width and colour.
  if (_isClosed) line.push_back(line.front());
  DrawDashes(batch, line);
}

void LineRenderer::DrawDashes(Batch& batch, std::span<const LinePoint> line) const {
  std::vector<LinePoint> dash{line.front()};
  float untilChange = _dash;
  for (size_t i = 1; i < line.size(); ++i) {
    const float length = glm::distance(line[i - 1].position, line[i].position);
    // An empty `dash` means a gap. With a dash of 1 and a gap of 0.5, a link of length 2 is drawn
    // from 0 to 1 and from 1.5 on, and the remaining 0.5 carries round the corner.
    for (; untilChange < length; untilChange += dash.empty() ? _gap : _dash) {
      const bool isEnd = !dash.empty();
      dash.push_back(Lerp(line[i - 1], line[i], untilChange / length));
      if (!isEnd) continue;
      batch.DrawLine(dash);
      dash.clear();
    }
    untilChange -= length;
    if (!dash.empty()) dash.push_back(line[i]);
  }
  batch.DrawLine(dash);
}

}  // namespace zv
