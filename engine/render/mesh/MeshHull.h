#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh/Mesh.h"

namespace zv {

/// The corners of a mesh's convex hull: under any linear map, the outermost of its vertices in any direction is one
/// of them. A flat mesh gives the corners of its outline; a mesh with fewer than four corners, all of its vertices.
std::vector<Vec3> HullCorners(const Mesh& mesh);
/// The same, worked out once for all the meshes of one shape that are alive at a time: a game builds many copies of a
/// few shapes, and working out a hull costs far more than comparing the vertices.
std::shared_ptr<const std::vector<Vec3>> SharedHullCorners(const Mesh& mesh);
/// The same, but never worked out on the caller's thread: null while a worker is at it, which one ask starts, so that
/// the frame in which a mesh first needs its hull does not pay for it.
std::shared_ptr<const std::vector<Vec3>> SharedHullCornersSoon(const Mesh& mesh);

}  // namespace zv
