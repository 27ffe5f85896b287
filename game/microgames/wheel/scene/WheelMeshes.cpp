/*
 * Builds the wheel's solids from primitives and extruded outlines, with the viewer on the negative
 * z side. The still frame, the pegs and the slices are separate meshes so that the last two can
 * turn. Their sizes depend on one another through the shared radii.
 */
#include "game/microgames/wheel/scene/WheelMeshes.h"

#include "engine/ui/style/Palette.h"
#include "game/microgames/wheel/Wheel.h"

namespace zv::wheel {
namespace {

/// Lays a round solid's axis along z.
constexpr Vec3 kFacing{90, 0, 0};
constexpr int kRoundSegments = 64;
constexpr int kStuds = 18;
constexpr float kRimTube = 0.33f;
constexpr float kRayLength = 10;

Mesh Stand(Color color) {
  Mesh stand = Mesh::Extrusion({{-1.7f, -4.4f}, {1.7f, -4.4f}, {0.5f, -1}, {-0.5f, -1}}, 0.5f, 0.1f)
                   .Painted(color.Darker(0.4f))
                   .Placed({0, 0, 0.9f});
  return stand.Add(Mesh::RoundedBox({5, 0.45f, 1.7f}, 0.2f).Painted(color.Darker(0.15f)), {0, -4.5f, 0.7f});
}

}  // namespace

Mesh SliceMesh() {
  constexpr int kSteps = 10;
  constexpr float kSeam = 0.07f;
  // The tip sits 0.07 out from the axle and the arc's radius is shorter by as much, so the slice
  // still ends at kFaceRadius: -2.13 + 3.53 is 1.4, which is 3.6 from the axle. Neighbors are left
  // with an even seam of 0.07 between them.
  std::vector<Vec2> outline{{0, kSeam - kSliceCenter}};
  for (int step = 0; step <= kSteps; ++step) {
    const float degrees = 90 + kSliceAngle * (static_cast<float>(step) / kSteps - 0.5f);
    outline.push_back(outline.front() + (kFaceRadius - kSeam) * UnitVector(degrees));
  }
  return Mesh::Extrusion(std::move(outline), kSliceDepth, 0.05f);
}

Mesh FrameMesh(Color rim) {
  Mesh frame = Stand(rim);
  frame.Add(Mesh::Cylinder(kRimRadius + 0.2f, 0.6f, 0, kRoundSegments).Painted(rim.Darker(0.45f)), {0, 0, 0.47f},
            kFacing);
  frame.Add(Mesh::Torus(kRimRadius, kRimTube, kRoundSegments).Painted(rim), {0, 0, -0.05f}, kFacing);
  frame.Add(Mesh::Cylinder(0.72f, 0.5f, 0.18f).Painted(rim), {0, 0, -0.3f}, kFacing);
  frame.Add(Mesh::Sphere(0.45f, 20).Painted(kChalk), {0, 0, -0.55f}, Vec3(0), {1, 1, 0.6f});
  const Mesh stud = Mesh::Sphere(0.15f, 12).Painted(Color::Hex(0xFFFBE6));
  for (int i = 0; i < kStuds; ++i) {
    // The tube's front is at z = -0.38 and the studs reach -0.48, so they stand out of the rim.
    frame.Add(stud, {kRimRadius * UnitVector(360.0f * static_cast<float>(i) / kStuds), -kRimTube});
  }
  return frame;
}

Mesh PegsMesh() {
  Mesh pegs;
  const Mesh peg = Mesh::Cylinder(0.1f, 0.4f, 0.08f, 12);
  for (int i = 0; i < kSliceCount; ++i) {
    // These angles are the borders of the slices, whose middles lie 30 degrees off. Wheel::TurnTo
    // counts a peg at each multiple of kSliceAngle and relies on this.
    const float degrees = 90 + kSliceAngle * static_cast<float>(i);
    pegs.Add(peg, {(kFaceRadius - 0.35f) * UnitVector(degrees), -0.25f}, kFacing);
  }
  return pegs;
}

Mesh PointerMesh() {
  constexpr int kSteps = 14;
  std::vector<Vec2> outline{{0, -1.2f}};
  for (int step = 0; step <= kSteps; ++step) {
    // The arc runs from -26 to 206 degrees, about where lines from the tip touch the circle, so
    // the sides run into it without a corner. The origin is its center, around which the pointer
    // swings.
    outline.push_back(0.52f * UnitVector(232.0f * static_cast<float>(step) / kSteps - 26));
  }
  Mesh pointer = Mesh::Extrusion(std::move(outline), 0.3f, 0.1f).Painted(Color::Hex(0xFF4F6E));
  return pointer.Add(Mesh::Sphere(0.2f, 14).Painted(kChalk), {0, 0, -0.14f});
}

Mesh RaysMesh(Color color, Color background) {
  constexpr int kRays = 12;
  Mesh rays;
  for (int i = 0; i < kRays; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kRays;
    rays.vertices.push_back({Vec3(0), -kForward, color});
    // Each beam fills 15 of its 30 degrees. The larger angle comes first, which makes the triangle
    // clockwise for the viewer.
    for (const float edge : {degrees + 180.0f / kRays, degrees}) {
      rays.vertices.push_back({{kRayLength * UnitVector(edge), 0}, -kForward, background});
    }
  }
  for (uint32_t index = 0; index < rays.vertices.size(); ++index) rays.indices.push_back(index);
  return rays;
}

}  // namespace zv::wheel
