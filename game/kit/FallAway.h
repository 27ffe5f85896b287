#pragma once

#include "engine/physics/Body.h"

namespace zv::kit {

/// How a piece leaves play: the turn about z that it makes on the way, and which way it is pushed.
struct Fall {
  float turnDegrees;  ///< Half over, -180 or 180.
  float push;         ///< Along x: -1 to the left, 1 to the right.
};

/// Lets a piece of a 3D scene drop out of play, as a sliced bar's end or a cube with nothing under it does: its body
/// stops being kinematic and falls under gravity, pushed sideways by an impulse of one unit, while it turns half over
/// in three seconds, after which it is gone. It moves to `fallsIn` first, so that a stack or a bar moved after the cut
/// does not carry it along.
void FallAway(Body3D& body, GameObject& fallsIn, Fall fall);

}  // namespace zv::kit
