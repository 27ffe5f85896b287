#pragma once

#include "engine/render/mesh/Mesh.h"

namespace zv::kit {

inline constexpr float kBalloonRadius = 0.92f;
/// Below the middle of the round part, where the string is tied.
inline constexpr float kKnotY = -1.22f;

/// A party balloon about its round part's middle: round at the top, drawn out towards the knot.
Mesh BalloonMesh();

}  // namespace zv::kit
