// The Batch's lines and polygons.
#include "engine/render/Batch.h"
#include "engine/render/flat/FlatPipeline.h"
#include "engine/render/flat/Polygon.h"

namespace zv {
namespace {

constexpr float kFringePixels = 1.4f;

/// Two links that meet at `joint` are both cut along the line that halves their angle, so that they neither overlap
/// nor leave a gap. This is that cut's slope; nothing when the turn is too sharp for links so short.
std::optional<float> JointSlant(Vec2 before, const LinePoint& joint, Vec2 after) {
  const Vec2 in = joint.position - before;
  const Vec2 out = after - joint.position;
  const float inLength = glm::length(in);
  const float outLength = glm::length(out);
  const float straightness = inLength * outLength + glm::dot(in, out);
  if (straightness <= 1e-3f * inLength * outLength) return std::nullopt;
  const float slant = Cross(in, out) / straightness;
  if (std::abs(slant) * joint.width > std::min(inLength, outLength)) return std::nullopt;
  return slant;
}

}  // namespace

void Batch::DrawSegment(Vec2 from, Vec2 to, float width, Color color) {
  const LinePoint ends[] = {{from, width, color}, {to, width, color}};
  DrawLine(ends);
}

void Batch::DrawLine(std::span<const LinePoint> points, bool isClosed) {
  if (points.empty() || IsInvisible()) return;
  _pipeline->UseWhite();
  const size_t count = points.size();
  if (count == 1) return DrawLink(points[0], points[0], std::nullopt, std::nullopt);

  const auto slantAt = [&](size_t i) -> std::optional<float> {
    if (!isClosed && (i == 0 || i == count - 1)) return std::nullopt;
    return JointSlant(points[(i + count - 1) % count].position, points[i], points[(i + 1) % count].position);
  };
  std::optional<float> fromSlant = slantAt(0);
  for (size_t i = 0; i < (isClosed ? count : count - 1); ++i) {
    const size_t next = (i + 1) % count;
    const std::optional<float> toSlant = slantAt(next);
    DrawLink(points[i], points[next], fromSlant, toSlant);
    fromSlant = toSlant;
  }
}

// A link is a pill, measured in radii so that its width can change along it.
void Batch::DrawLink(const LinePoint& from, const LinePoint& to, std::optional<float> fromSlant,
                     std::optional<float> toSlant) {
  const float pixel = PixelLength();
  const float length = glm::distance(from.position, to.position);
  const Vec2 along = length > 0 ? (to.position - from.position) / length : Vec2(1, 0);
  const Vec2 across(-along.y, along.x);
  const float meanRadius = std::max((from.width + to.width) / 2, pixel) / 2;
  const float core = length / 2 / meanRadius;

  const auto corner = [&](const LinePoint& end, std::optional<float> slant, float endSign, float side) {
    // A line thinner than a pixel is drawn a pixel wide and fainter.
    const float radius = std::max(end.width, pixel) / 2;
    const float reach = radius + pixel;
    const float beyond = slant ? -*slant * side * reach : reach;
    FlatVertex vertex = SolidVertex(end.position + across * (side * reach) + along * (endSign * beyond),
                                    end.color.WithAlpha(end.color.a * Clamp01(end.width / pixel)));
    vertex.fromCenter = {endSign * (core + beyond / radius), side * reach / radius};
    vertex.core = {core, 0};
    vertex.edgeWidth = pixel / meanRadius;
    return vertex;
  };
  Emit({{corner(from, fromSlant, -1, -1), corner(to, toSlant, 1, -1), corner(to, toSlant, 1, 1),
         corner(from, fromSlant, -1, 1)}});
}

// The inside stops short of the outline, and a fringe fades from there to as far beyond it.
void Batch::DrawPolygon(std::span<const Vec2> outline, Color color, std::span<const uint32_t> triangles,
                        float softness) {
  if (outline.size() < 3 || IsInvisible()) return;
  _pipeline->UseWhite();
  FillPolygon(outline, color, triangles, softness, {Vec2(0), Vec2(1)}, {Atlas::WhiteUv(), Atlas::WhiteUv()});
}

void Batch::DrawCutout(const Sprite& sprite, const Bounds2D& bounds, std::span<const Vec2> outline,
                       std::span<const uint32_t> triangles) {
  if (!sprite || outline.size() < 3 || IsInvisible()) return;
  const Region& region = sprite._source->Locate(_pipeline->GetAtlas(), glm::abs(bounds.Size()) * _pixelsPerUnit);
  if (!_pipeline->UseTexture(region.texture)) return;
  FillPolygon(outline, kWhite, triangles, 0, bounds, region.uv);
}

void Batch::FillPolygon(std::span<const Vec2> outline, Color color, std::span<const uint32_t> triangles, float softness,
                        const Bounds2D& bounds, const Bounds2D& uv) {
  const float fade = std::max(softness, kFringePixels * PixelLength());
  OutwardSteps(outline, _outward);
  // The fringe borrows the box's edge: 0 is inside its unit circle by half the fade, and 2 as far outside.
  const auto vertexAt = [&](size_t i, float side) {
    const Vec2 position = outline[i] + _outward[i] * (side * fade / 2);
    FlatVertex vertex = SolidVertex(position, color);
    vertex.uv = uv.min + (position - bounds.min) / bounds.Size() * uv.Size();
    vertex.fromCenter.x = 1 + side;
    vertex.edgeWidth = 2;
    return vertex;
  };

  // The inside and the fringe share their corners, one a little inside each point of the outline and one outside it.
  const uint32_t count = outline.size();
  std::vector<FlatVertex>& corners = _corners;
  corners.clear();
  for (uint32_t i = 0; i < count; ++i) corners.push_back(vertexAt(i, -1));
  for (uint32_t i = 0; i < count; ++i) corners.push_back(vertexAt(i, 1));
  if (IsInsideClip(corners)) {
    std::vector<uint32_t>& shared = _shared;
    shared.assign(triangles.begin(), triangles.begin() + triangles.size() / 3 * 3);
    for (uint32_t i = 2; triangles.empty() && i < count; ++i) shared.insert(shared.end(), {0, i - 1, i});
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t next = (i + 1) % count;
      shared.insert(shared.end(), {i, count + i, count + next, i, count + next, next});
    }
    return _pipeline->AddShared(corners, shared);
  }
  // Cut to the clip, each piece alone.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Emit({{corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]}});
  }
  for (uint32_t i = 0; i < count; ++i) {
    if (triangles.empty() && i >= 2) Emit({{corners[0], corners[i - 1], corners[i]}});
    const uint32_t next = (i + 1) % count;
    Emit({{corners[i], corners[count + i], corners[count + next], corners[next]}});
  }
}

}  // namespace zv
