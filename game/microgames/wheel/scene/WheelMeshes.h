#pragma once

#include "engine/render/mesh/Mesh.h"

// The solids of a wheel, which faces the viewer from the xy plane with its axle at the origin.
namespace zv::wheel {

inline constexpr float kFaceRadius = 3.6f;
inline constexpr float kRimRadius = 3.8f;
inline constexpr float kSliceDepth = 0.3f;
/// How far from the axle a slice has its own origin.
inline constexpr float kSliceCenter = 2.2f;

/// The slice at the top of the wheel, about its own origin.
Mesh SliceMesh();
/// What stands still: the back, the rim with its studs, the hub and the stand.
Mesh FrameMesh(Color rim);
/// The pegs between the slices.
Mesh PegsMesh();
/// Hangs from its origin.
Mesh PointerMesh();
/// Flat beams that fade from `color` in the middle to `background`.
Mesh RaysMesh(Color color, Color background);

}  // namespace zv::wheel
