#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "tools/harness/Harness.h"

namespace zv::autoplay {

/// How a hand traces a figure, in screen units.
struct Tracing {
  float start = 0;  ///< Counted in edges from the first dot: 1.5 is the middle of the second edge.
  bool isReversed = false;
  float wobble = 0;     ///< How far the hand swings to either side, across the screen and up it at once.
  float cornerCut = 0;  ///< How far from a corner's dot its way turns.
  float speed = 20;     ///< A frame.
};

/// Where the dots "Dot0", "Dot1", ... of the running game are on the screen.
std::vector<Vec2> FigureOnScreen(const Harness& harness);
/// The finger's place in each frame of one stroke round the figure. `dice` decides how it wobbles.
std::vector<Vec2> TraceFigure(const std::vector<Vec2>& dots, const Tracing& tracing, RandomStream& dice);

}  // namespace zv::autoplay
