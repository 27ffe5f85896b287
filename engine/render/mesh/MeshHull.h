#pragma once

#include <vector>

#include "engine/render/mesh/Mesh.h"

namespace zv {

/// The corners of a mesh's convex hull: under any linear map, the outermost of its vertices in any direction is one
/// of them. A flat mesh gives the corners of its outline; a mesh with fewer than four corners, all of its vertices.
std::vector<Vec3> HullCorners(const Mesh& mesh);

}  // namespace zv
