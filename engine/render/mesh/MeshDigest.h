#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh/Mesh.h"

namespace zv {

/// Where a mesh's vertices lie: what tells apart the shapes whose derived data all meshes of one shape share.
std::vector<Vec3> PointsOf(const Mesh& mesh);

/// A quick hash of the words of `values`, added to `digest`: the key under which equal shapes meet, to be compared in
/// full once they have.
template <typename T>
uint64_t Digest(const std::vector<T>& values, uint64_t digest = 14695981039346656037ull);

}  // namespace zv
