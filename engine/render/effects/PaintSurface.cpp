#include "engine/render/effects/PaintSurface.h"

#include <utility>

#include "engine/render/Batch.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

/// Knots nearer than this many widths would show the finger's jitter; until then only the tip moves.
constexpr float kLeastKnotGap = 0.75f;
/// How far, in widths, a straight piece may stray from the curve.
constexpr float kTolerance = 0.008f;
constexpr int kMostPieces = 32;
/// The cosine of a turn so sharp that it was meant as a corner.
constexpr float kCorner = 0.2f;

/// The curve's direction at `here`: that of the circle through it and its neighbours. A corner has none.
Vec2 TangentAt(Vec2 before, Vec2 here, Vec2 after) {
  const float in = glm::distance(before, here);
  const float out = glm::distance(here, after);
  if (glm::dot(here - before, after - here) < kCorner * in * out) return Vec2(0);
  return Normalized(Normalized(here - before) * out + Normalized(after - here) * in);
}

/// At a stroke's end the curve goes on bending as it did: the tangent mirrors that of the link's other end.
Vec2 Mirrored(Vec2 tangent, Vec2 chord) {
  const Vec2 axis = Normalized(chord);
  return tangent == Vec2(0) ? axis : 2 * glm::dot(tangent, axis) * axis - tangent;
}

void AddCubic(std::vector<LinePoint>& curve, const LinePoint& from, Vec2 fromTangent, const LinePoint& to,
              Vec2 toTangent) {
  const Vec2 chord = to.position - from.position;
  const float length = glm::length(chord);
  const Vec2 fromBend = fromTangent * length - chord;
  const Vec2 toBend = chord - toTangent * length;
  const float bulge = std::max(glm::length(fromBend), glm::length(toBend)) / 4;
  const float wanted = std::ceil(std::sqrt(bulge / std::max(kTolerance * to.width, 1e-6f)));
  const int pieces = std::clamp<float>(wanted, 1, kMostPieces);
  for (int i = 1; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / pieces;
    curve.push_back(Lerp(from, to, t));
    curve.back().position += t * (1 - t) * glm::mix(fromBend, toBend, t);
  }
}

std::vector<LinePoint> CurveThrough(const std::vector<LinePoint>& knots) {
  if (knots.size() < 3) return knots;
  const size_t last = knots.size() - 1;
  std::vector<Vec2> tangents(knots.size());
  for (size_t i = 1; i < last; ++i) {
    tangents[i] = TangentAt(knots[i - 1].position, knots[i].position, knots[i + 1].position);
  }
  tangents[0] = Mirrored(tangents[1], knots[1].position - knots[0].position);
  tangents[last] = Mirrored(tangents[last - 1], knots[last].position - knots[last - 1].position);

  std::vector<LinePoint> curve{knots[0]};
  for (size_t i = 0; i < last; ++i) AddCubic(curve, knots[i], tangents[i], knots[i + 1], tangents[i + 1]);
  return curve;
}

}  // namespace

void PaintSurface::Paint(Vec3 worldPoint, float radius, Color color) {
  const float scale = std::abs(Object().WorldScale().x);
  if (scale == 0) return;
  if (!std::exchange(_isStrokeOpen, true)) _strokes.emplace_back();
  std::vector<LinePoint>& knots = _strokes.back().knots;
  const LinePoint knot{Object().InverseTransformPoint(worldPoint), 2 * radius / scale, color};
  if (!knots.empty() && knots.back().position == knot.position) return;

  const size_t count = knots.size();
  if (count >= 2 && glm::distance(knots[count - 2].position, knots.back().position) < kLeastKnotGap * knot.width) {
    knots.pop_back();
  }
  if (knots.empty() || knots.back().position != knot.position) knots.push_back(knot);
  _strokes.back().curve.clear();
}

void PaintSurface::Clear() {
  _strokes.clear();
  _isStrokeOpen = false;
}

void PaintSurface::Draw(Batch& batch) {
  for (Stroke& stroke : _strokes) {
    if (stroke.curve.empty()) stroke.curve = CurveThrough(stroke.knots);
    batch.DrawLine(stroke.curve);
  }
}

void PaintTool::OnLateUpdate() {
  if (_surface) _surface->Paint(Object().Position(), radius, color);
}

void PaintTool::OnDisable() {
  if (_surface) _surface->EndStroke();
}

}  // namespace zv
