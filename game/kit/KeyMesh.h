#pragma once

#include "engine/render/mesh/Mesh.h"

namespace zv::kit {

inline constexpr Color kKeyGold = Color::Hex(0xFFC145);

/// A chunky old key in the plane z = 0 about its middle, the bow to the left, the bit below the right end: 2 long.
Mesh KeyMesh(Color color = kKeyGold);

}  // namespace zv::kit
